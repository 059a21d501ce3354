#include "SessionRecorder.h"

#include <cctype>
#include <cstring>
#include <ctime>

namespace {
// The path as a shell word, so the replay command in the head can be pasted as it stands even
// when a folder's name has spaces or quotes; a control character (a line break would end the
// comment and start a script line) shows as '?'.
std::string shellWord(const std::string& path) {
    bool plain = !path.empty();
    std::string quoted = "'";
    for (char c : path) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f) c = '?';
        plain = plain && (std::isalnum(u) || std::strchr("_./-+:,@%=", c));
        if (c == '\'') quoted += "'\\''";
        else quoted += c;
    }
    return plain ? path : quoted + "'";
}
}  // namespace

bool SessionRecorder::open(const std::string& path, int width, int height, const std::string& language,
                           unsigned seed) {
    close();
    file_ = std::fopen(path.c_str(), "w");
    if (!file_) return false;
    char when[64] = "";
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::strftime(when, sizeof when, "%Y-%m-%d %H:%M:%S", &local);
    // Built whole: a long path must not cut off the "#!" line the replay reads.
    const std::string size = std::to_string(width) + "x" + std::to_string(height), seedText = std::to_string(seed);
    const std::string head = std::string("# A Brindelle session recorded in the desktop window on ") + when + ".\n" +
                             "# Window " + std::to_string(width) + " x " + std::to_string(height) + " pixels, language " +
                             language + ", random seed " + seedText + ". Replay it with\n" +
                             "#   ./run headless --shots DIR " + shellWord(path) + "   (the last screen lands in DIR/final.png)\n" +
                             "# or in a window: brindelle_desktop --replay " + shellWord(path) + "\n" +
                             "#! --size " + size + " --lang " + language + " --seed " + seedText;
    line(head);
    return true;
}

void SessionRecorder::close() {
    if (!file_) return;
    flushWait();
    line("# the session ended here");
    std::fclose(file_);
    file_ = nullptr;
}

void SessionRecorder::flushWait() {
    // Frames the last line replays by itself come off: after "back", 31 counted frames leave 30,
    // written "wait 0.5000". Both counters restart even when nothing is written.
    const long frames = pending_ - owed_;
    pending_ = 0;
    owed_ = 0;
    if (frames <= 0 || !file_) return;
    // Four decimals name the frame count exactly: the runner rounds seconds to whole frames.
    char buf[48];
    std::snprintf(buf, sizeof buf, "wait %.4f", double(frames) / 60.0);
    line(buf);
}

void SessionRecorder::line(const std::string& text) {
    if (!file_) return;
    std::fputs(text.c_str(), file_);
    std::fputc('\n', file_);
    std::fflush(file_);
}

void SessionRecorder::touches(script::TouchPhase phase, int n, const int* ids, const std::string* points) {
    if (!file_ || n <= 0 || phase < script::kBegan || phase >= script::kTouchPhases) return;
    flushWait();
    std::string text = std::string("touches ") + script::kTouchPhaseWords[phase];
    for (int i = 0; i < n; ++i) text += " " + std::to_string(ids[i]) + " " + points[i];
    line(text);
}

void SessionRecorder::backKey() {
    if (!file_) return;
    flushWait();
    line("back");
    // Set after flushWait, which clears it; set earlier, it would shorten the wait before the key.
    owed_ = 1;
}

void SessionRecorder::background() {
    if (!file_) return;
    flushWait();
    line("background");
}

void SessionRecorder::foreground() {
    if (!file_) return;
    flushWait();
    line("foreground");
    owed_ = 1;
}

void SessionRecorder::note(const std::string& comment) {
    if (!file_) return;
    // Without flushWait the count runs on, so a note never splits a wait.
    line("# " + comment);
}
