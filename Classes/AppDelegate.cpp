#include "AppDelegate.h"

#include <cstdio>

#include "DesignSpace.h"
#include "GoogleAnalytics.h"
#include "SceneTable.h"
#include "SharedState.h"
#include "audio/AudioEngine.h"
#include "base/Log.h"
#include "demoClass.h"
#include "director/NotificationCenter.h"
#include "director/Director.h"
#include "platform/SettingsStore.h"

using namespace eng;

namespace {
// Compared exactly; the number of a language is its place in this list.
const char* const kLanguageCodes[] = {
    "ad", "af", "ar", "be", "bg", "bn", "bs", "ca", "cs", "da", "de", "el", "em", "en",
    "eo", "es", "et", "fa", "fi", "fr", "he", "hi", "hr", "hu", "id", "it", "ja", "ka",
    "kn", "ko", "lt", "lv", "mk", "mr", "nl", "no", "pa", "pl", "pt", "px", "ro", "ru",
    "sk", "sl", "sq", "sr", "sv", "ta", "te", "th", "tr", "uk", "ur", "vi", "zh",
};
constexpr int kEnglish = 13;
constexpr int kMaxSweepPasses = 1000;
}  // namespace

int AppDelegate::languageNumber(const std::string& code) {
    for (int i = 0; i < int(std::size(kLanguageCodes)); ++i)
        if (code == kLanguageCodes[i]) return i;
    return kEnglish;
}

void AppDelegate::applicationDidFinishLaunching() {
    Director* d = Director::getInstance();
    SettingsStore* store = d->getSettings();

    GoogleAnalytics::setTrackerWithTrackingId(BRINDELLE_TRACKING_ID);

    My_ScreenSize = {designspace::kWidth, designspace::kHeight};
    d->getOpenGLView()->setDesignResolutionSize(My_ScreenSize.width, My_ScreenSize.height,
                                                ResolutionPolicy::ExactFit);

    LanguageID = store->getBool("IsLocalAppLanguage") ? storedLanguage() : languageNumber(deviceLanguage_);
    demoClass::My_LanguageCodeIs(LanguageID);

    sweepStoredKeys();
    writeLaunchKeys();

    d->setDisplayStats(false);
    d->setAnimationInterval(1.0 / 60);
    d->runWithScene(scenetable::make("SplashActivity"));
}

// A number past the table (a damaged or foreign store) would index nothing on the host's
// side: it counts as absent, which reads as 0.
int AppDelegate::storedLanguage() {
    const int stored = Director::getInstance()->getSettings()->getInt("MyMultiLanguageID");
    if (stored >= 0 && stored < int(std::size(kLanguageCodes))) return stored;
    log("Launch: \"MyMultiLanguageID\" is %d, not a language; treated as absent", stored);
    return 0;
}

void AppDelegate::sweepStoredKeys() {
    SettingsStore* store = Director::getInstance()->getSettings();
    // The bound is read again before every pass. A bound far past anything the game writes
    // (a damaged store) would keep launch sweeping for hours: stop after a generous number.
    for (long long i = 1000; store->getInt("SpineResetData") >= i; ++i) {
        if (i >= 1000 + kMaxSweepPasses) {
            log("Launch: \"SpineResetData\" is %d; swept the first %d keys only", store->getInt("SpineResetData"),
                kMaxSweepPasses);
            break;
        }
        char key[24];
        snprintf(key, sizeof key, "%lld", i);
        const std::string swept = store->getString(key);
        log("%s", swept.c_str());
        store->setBool("SpineDataFlag_" + swept, false);
        store->flush();
    }
}

void AppDelegate::writeLaunchKeys() {
    SettingsStore* store = Director::getInstance()->getSettings();
    store->setInt("SpineIndex", 1);
    store->flush();
    store->setBool("IsAppOpenFirsTime_Spine", false);
    store->flush();
    store->setInt("SpineResetData", 1000);
    store->flush();
    store->setFloat("Scale_Ratio", 1.0f);
    store->flush();
    store->setBool("Ad_Gravity_Bottom", false);
    store->flush();
}

void AppDelegate::applicationDidEnterBackground() {
    // A host may report the background twice: the second report would find the music paused
    // by the first and forget that it was playing.
    if (inBackground_) return;
    inBackground_ = true;
    Director* d = Director::getInstance();
    // Render textures copy their pixels now, in case the GL context does not survive.
    d->getNotificationCenter()->post("event_come_to_background");
    d->stopAnimation();
    musicWasPlaying_ = d->getAudio()->isBackgroundMusicPlaying();
    d->getAudio()->pauseBackgroundMusic();
}

void AppDelegate::applicationWillEnterForeground() {
    if (!inBackground_) return;
    inBackground_ = false;
    Director* d = Director::getInstance();
    d->startAnimation();
    // Music the player had paused stays paused.
    if (musicWasPlaying_) d->getAudio()->resumeBackgroundMusic();
}
