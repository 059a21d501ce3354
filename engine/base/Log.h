// The engine log: printf-style lines to stderr and to an in-memory capture that tests and the
// headless host read back in order (the latest 25,000 to 50,000 lines of a long run).
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace eng {

void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

namespace logcapture {
const std::vector<std::string>& lines();
void clear();
bool contains(const std::string& line);  // an exact line was logged
void setEcho(bool toStderr);              // tests may silence stderr
// A host that shows the log its own way gets every line here instead of on stderr (empty:
// back to stderr). The capture keeps the lines either way.
void setSink(std::function<void(const std::string&)> fn);
}  // namespace logcapture

}  // namespace eng
