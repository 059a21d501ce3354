// Checks for programmer misuse of the engine (re-parenting a child that has a parent, popping a
// render target that was never pushed): the message always goes to the log, and in debug and
// sanitizer builds (BRINDELLE_ASSERTS) the process then stops, so the misuse is found where it
// happens. Bad data from outside (a missing picture, a damaged file) is never asserted: it keeps
// its log line and the game goes on.
//
//   if (!ENG_EXPECT(child->parent_ == nullptr, "Node: child already has a parent; ignored")) return;
#pragma once
#include <cstdio>
#include <cstdlib>

#include "base/Log.h"

#if !defined(NDEBUG) || defined(BRINDELLE_SANITIZE_BUILD)
#define BRINDELLE_ASSERTS 1
#else
#define BRINDELLE_ASSERTS 0
#endif

namespace eng {
constexpr bool kAssertsOn = BRINDELLE_ASSERTS;

// The misuse is logged; with asserts on the process aborts.
[[gnu::cold]] inline void misuse(const char* message) {
    log("%s", message);
    if (!kAssertsOn) return;
    std::fprintf(stderr, "engine misuse: %s\n", message);
    std::abort();
}
}  // namespace eng

// True when the condition holds; otherwise logs the message (and aborts with asserts on).
#define ENG_EXPECT(cond, message) ((cond) ? true : (::eng::misuse(message), false))
