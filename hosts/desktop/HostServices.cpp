/*
 * Answers the calls the game makes to its host and finds the user's folders and language.
 * registerAll() matches the library's method list by name against kMethods and registers a small C
 * callback for each match, with a context that leads back to the HostServices object. The
 * callbacks unpack their arguments and go on to say(), share() or analytics(). The free functions
 * at the end read the environment and fall back to fixed defaults.
 */
#include "HostServices.h"

#include <sys/stat.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>
#include <vector>

#include "brindelle.h"

namespace {

// An unset variable and an empty one look the same to callers, since a null pointer cannot go into
// a std::string.
std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

std::string home() {
    std::string h = env("HOME");
    return h.empty() ? "/tmp" : h;
}

// The result has to fit in 63 characters, because strftime leaves the buffer undefined when it
// does not; the longest format used here gives 19.
std::string timestamp(const char* format) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buf[64];
    std::strftime(buf, sizeof buf, format, &local);
    return buf;
}

// XDG_PICTURES_DIR="$HOME/Pictures" from ~/.config/user-dirs.dirs, $HOME expanded.
std::string picturesFromUserDirs() {
    std::string config = env("XDG_CONFIG_HOME");
    if (config.empty()) config = home() + "/.config";
    std::ifstream in(config + "/user-dirs.dirs");
    std::string line;
    while (std::getline(in, line)) {
        const std::string key = "XDG_PICTURES_DIR=";
        if (line.compare(0, key.size(), key) != 0) continue;
        std::string v = line.substr(key.size());
        if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
        // Only a leading $HOME is expanded: with HOME=/home/me, "$HOME/Pictures" becomes
        // /home/me/Pictures.
        if (v.compare(0, 5, "$HOME") == 0) v = home() + v.substr(5);
        return v;
    }
    return "";
}

// A named pipe in a file's place would hold an open until someone came to its other end.
bool regularOrAbsent(const std::string& path) {
    struct stat st {};
    // stat follows links, so a link to a regular file passes, and a path that cannot be looked up
    // counts as absent.
    return stat(path.c_str(), &st) != 0 || S_ISREG(st.st_mode);
}

bool copyFile(const std::string& from, const std::string& to, std::string& firstBytes) {
    struct stat st {};
    if (stat(from.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    std::ifstream in(from, std::ios::binary);
    if (!in) return false;
    std::stringstream data;
    data << in.rdbuf();
    const std::string bytes = data.str();
    // A file shorter than four bytes gives a shorter string, so the caller has to check its length
    // before indexing.
    firstBytes = bytes.substr(0, 4);
    std::ofstream out(to, std::ios::binary | std::ios::trunc);
    out << bytes;
    return bool(out);
}

// Each registered method gets a context naming its host and what it is about.
struct MethodContext {
    // Borrowed, not owned: the host object must stay alive at this address for as long as the
    // library may call the method.
    HostServices* host;
    const char* text;  // the line to say, or the analytics method's name
};

void shareMethod(void* ctx, int argc, const char* const* argv) {
    static_cast<MethodContext*>(ctx)->host->share(argc > 0 ? argv[0] : "Image_Save.png");
}

void sayMethod(void* ctx, int, const char* const*) {
    auto* c = static_cast<MethodContext*>(ctx);
    c->host->say(c->text);
}

void languageMethod(void* ctx, int argc, const char* const* argv) {
    static_cast<MethodContext*>(ctx)->host->say(std::string("the game's language number is ") +
                                                (argc > 0 ? argv[0] : "?"));
}

void analyticsMethod(void* ctx, int argc, const char* const* argv) {
    auto* c = static_cast<MethodContext*>(ctx);
    c->host->analytics(c->text, argc > 0 ? argv[0] : "");
}

// How the desktop answers each method of the library's table, by name.
struct Method {
    const char* method;
    brindelle_host_method fn;
    const char* text;
};

// registerAll() skips a library method whose name has no row here. The text column goes into the
// context, and its meaning depends on the callback beside it.
const Method kMethods[] = {
    {"showMore", sayMethod,
     "the promotion button for more games would show here"},
    {"hideMore", sayMethod, "the promotion button hides"},
    {"mainScreenTrue", sayMethod,
     "the home-screen pop-up for more games would open here"},
    {"mainScreenFalse", sayMethod, "the home-screen pop-up closes"},
    {"showInterstitialAd", sayMethod,
     "a full-screen ad would show here (none on the desktop)"},
    {"getInstance", sayMethod, "the game asked for the host activity"},
    {"call_multilang", languageMethod, ""},
    {"SaveImageAndroidJNI", shareMethod, ""},
    {"setTrackerWithTrackingId", analyticsMethod,
     "setTrackerWithTrackingId"},
    {"sendScreen", analyticsMethod, "sendScreen"},
};

}  // namespace

void HostServices::registerAll() {
    // Contexts live as long as the process: the library may call a method at any time.
    static std::vector<MethodContext> contexts;
    contexts.clear();
    // The library is given pointers to these elements, so the vector must not reallocate once the
    // first one is registered.
    contexts.reserve(std::size(kMethods));
    for (int i = 0; i < brindelle_host_method_count(); ++i) {
        const char *role, *method, *signature;
        brindelle_host_method_at(i, &role, &method, &signature);
        for (const Method& m : kMethods) {
            // Wrapped in a std::string so that the characters are compared, not two pointers.
            if (std::string(m.method) != method) continue;
            contexts.push_back({this, m.text});
            brindelle_register_host_method(role, method, signature, m.fn, &contexts.back());
        }
    }
}

void HostServices::say(const std::string& line) {
    if (verbose) tell(line);
}

void HostServices::tell(const std::string& line) {
    std::printf("[brindelle] %s\n", line.c_str());
    // Output to a pipe or file is buffered in blocks; flushing makes the line show at once.
    std::fflush(stdout);
}

// Copies the picture to a ".part" file, picks the extension from its first bytes, then renames it,
// so a half-written copy never carries a picture's name. Each failure is told to the player and
// leaves the game's own file where it is.
void HostServices::share(const std::string& fileName) {
    const std::string from = writableDir + fileName;
    if (picturesDir.empty()) {
        tell("a replay saves no shared picture; it stays at " + from);
        return;
    }
    if (!makeDirs(picturesDir)) {
        tell("cannot make the pictures folder " + picturesDir + "; the picture stays at " + from);
        return;
    }
    // The game writes the file under a .png name; the canvas's share encodes it as JPEG.
    std::string head;
    const std::string base = picturesDir + "/Brindelle-" + timestamp("%Y%m%d-%H%M%S");
    const std::string tmp = base + ".part";
    if (!copyFile(from, tmp, head)) {
        std::remove(tmp.c_str());
        tell("nothing to share: cannot read " + from);
        return;
    }
    // A JPEG starts with the bytes ff d8. The casts matter where char is signed: there 0xff reads
    // as -1 and would never equal 0xff.
    const bool jpeg = head.size() >= 3 && uint8_t(head[0]) == 0xff && uint8_t(head[1]) == 0xd8;
    std::string to = base + (jpeg ? ".jpg" : ".png");
    // If the plain name is taken, "-2" is tried, then "-3" and so on, because rename would replace
    // an existing picture.
    for (int n = 2; std::ifstream(to).good(); ++n)  // two shares within one second
        to = base + "-" + std::to_string(n) + (jpeg ? ".jpg" : ".png");
    if (std::rename(tmp.c_str(), to.c_str()) != 0) {
        std::remove(tmp.c_str());
        tell("cannot save the shared picture as " + to);
        return;
    }
    tell("your picture is saved as " + to);
    if (onShared) onShared(to);
}

void HostServices::analytics(const std::string& method, const std::string& arg) {
    if (!regularOrAbsent(analyticsLog)) return;
    // If the log cannot be opened, the writes do nothing and the report is dropped without
    // disturbing the game.
    std::ofstream out(analyticsLog, std::ios::app);
    out << timestamp("%Y-%m-%dT%H:%M:%S") << '\t' << method << '\t' << arg << '\n';
}

std::string userDataDir() {
    std::string base = env("XDG_DATA_HOME");
    // A relative path would depend on the folder the program was started from, so it is treated
    // like an unset one.
    if (base.empty() || base[0] != '/') base = home() + "/.local/share";
    return base + "/brindelle";
}

std::string userPicturesDir() {
    std::string dir = env("XDG_PICTURES_DIR");
    if (dir.empty()) dir = picturesFromUserDirs();
    if (dir.empty() || dir[0] != '/') dir = home() + "/Pictures";
    return dir + "/Brindelle";
}

std::string deviceLanguage() {
    // The first variable that gives an answer wins: LC_ALL=C returns "en" even with
    // LANG=de_DE.UTF-8, while an empty value, or one not starting with two letters, passes on to
    // the next.
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string v = env(var);
        if (v.empty()) continue;
        if (v == "C" || v == "POSIX" || v.compare(0, 2, "C.") == 0) return "en";
        if (v.size() >= 2 && std::isalpha((unsigned char)v[0]) && std::isalpha((unsigned char)v[1]))
            return {char(std::tolower((unsigned char)v[0])), char(std::tolower((unsigned char)v[1]))};
    }
    return "en";
}

bool makeDirs(const std::string& path) {
    // Makes each parent before its child: "/a/b" calls mkdir for "/a" and then "/a/b". Starting at
    // 1 steps over the leading slash.
    for (size_t i = 1; i <= path.size(); ++i)
        if (i == path.size() || path[i] == '/') mkdir(path.substr(0, i).c_str(), 0755);
    // The mkdir results are ignored because a folder that already exists is an error there; what
    // counts is whether the full path is a folder now.
    struct stat st{};
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}
