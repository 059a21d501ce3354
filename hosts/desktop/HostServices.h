// What the desktop host answers when the game calls its host: the share sheet saves a dated
// copy of the shared picture under the user's pictures folder and says where (on the terminal
// and, through `onShared`, in the window); analytics reports are appended to a local log file
// (never sent anywhere); the promotion button, the pop-up and the ads are lines on the
// terminal with --verbose only. Nothing here blocks play.
#pragma once
#include <functional>
#include <string>

struct HostServices {
    std::string writableDir;   // the game's, ends with '/'
    std::string analyticsLog;  // file the analytics reports go to
    std::string picturesDir;   // where shared pictures are copied (made on first share)
    bool verbose = false;      // print every host call, not only what the player needs
    std::function<void(const std::string& savedAs)> onShared;

    // Registers every host method the game knows with the library.
    void registerAll();

    void share(const std::string& fileName);
    void analytics(const std::string& method, const std::string& arg);
    void say(const std::string& line);   // a host call, printed with --verbose only
    static void tell(const std::string& line);  // what the player needs, always printed
};

// The user's folders, XDG first: $XDG_DATA_HOME/brindelle (~/.local/share/brindelle) and
// $XDG_PICTURES_DIR (or user-dirs.dirs, or ~/Pictures) + "/Brindelle".
std::string userDataDir();
std::string userPicturesDir();
// "de" from LANG=de_DE.UTF-8 (LC_ALL and LC_MESSAGES first); "en" when none is set or it is C.
std::string deviceLanguage();
bool makeDirs(const std::string& path);
