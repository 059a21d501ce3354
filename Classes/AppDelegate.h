// The application object: the launch (display, analytics, language, the settings sweep, the
// launch keys, frame interval, the first scene) and going to the background and back.
#pragma once
#include <string>

class AppDelegate {
public:
    // The device language as a two-letter code, as the platform reports it.
    explicit AppDelegate(std::string deviceLanguage) : deviceLanguage_(std::move(deviceLanguage)) {}

    void applicationDidFinishLaunching();
    void applicationDidEnterBackground();
    void applicationWillEnterForeground();

    // The position of the code in the language table; unknown codes give 13 ("en").
    static int languageNumber(const std::string& code);

private:
    static int storedLanguage();
    void sweepStoredKeys();
    void writeLaunchKeys();

    std::string deviceLanguage_;
    bool inBackground_ = false;
    bool musicWasPlaying_ = false;
};
