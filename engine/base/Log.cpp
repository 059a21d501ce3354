/*
 * Formats a message, passes it to the sink if one is set or else to stderr when echo is on, then
 * appends it to the in-memory store that logcapture reads.
 */
#include "base/Log.h"
#include "base/Recent.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace eng {

namespace {
std::vector<std::string>& store() {
    static std::vector<std::string> s;
    return s;
}
bool g_echo = true;
std::function<void(const std::string&)>& sink() {
    static std::function<void(const std::string&)> s;
    return s;
}
// A game left running for days must not keep every line.
constexpr size_t kMaxCapturedLines = 50000;
}  // namespace

void log(const char* format, ...) {
    char buf[1024];
    va_list ap;
    va_start(ap, format);
    int n = vsnprintf(buf, sizeof buf, format, ap);
    va_end(ap);
    std::string line;
    if (n >= static_cast<int>(sizeof buf)) {
        // vsnprintf's count leaves out the terminator: of a 1024-character message buf holds 1023,
        // so it is formatted again into 1025 bytes and cut back to 1024.
        line.resize(static_cast<size_t>(n) + 1);
        va_start(ap, format);
        vsnprintf(line.data(), line.size(), format, ap);
        va_end(ap);
        line.resize(static_cast<size_t>(n));
    } else if (n > 0) {
        line.assign(buf, static_cast<size_t>(n));
    }
    if (sink()) sink()(line);
    else if (g_echo) fprintf(stderr, "%s\n", line.c_str());
    // Moved last, as the outputs above read it. At 50000 stored lines the oldest 25000 go first,
    // leaving 25001.
    appendRecent(store(), std::move(line), kMaxCapturedLines);
}

namespace logcapture {
const std::vector<std::string>& lines() { return store(); }
void clear() { store().clear(); }
bool contains(const std::string& line) {
    return std::find(store().begin(), store().end(), line) != store().end();
}
void setEcho(bool toStderr) { g_echo = toStderr; }
void setSink(std::function<void(const std::string&)> fn) { sink() = std::move(fn); }
}  // namespace logcapture

}  // namespace eng
