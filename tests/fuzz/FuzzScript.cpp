/*
 * Feeds raw bytes to the script parser as text and traps when an accepted line has unequal counts
 * of words and numbers, or when a refusal lacks a positive position or a message.
 */
#include <sstream>

#include "FuzzTargets.h"
#include "ScriptRunner.h"

namespace fuzz {

void script(const uint8_t* data, size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::vector<std::pair<int, ScriptRunner::Line>> lines;
    int bad = 0;
    std::string error;
    if (ScriptRunner::parse(in, lines, bad, error)) {
        for (const auto& [number, line] : lines)
            if (line.words.size() != line.numbers.size()) __builtin_trap();
    } else if (bad <= 0 || error.empty()) {
        __builtin_trap();  // a refusal always says where and why
    }
}

}  // namespace fuzz
