/*
 * Passes the game's requests to the host by method name, with any arguments as text, and squeezes
 * the running scene vertically to make room for a banner. The squeeze reads ScalePixels and a
 * stored banner position, animates the scene and saves the ratio it settled on.
 */
#include "demoClass.h"

#include <cmath>
#include <string>

#include "Capture.h"
#include "HostMethods.h"
#include "SharedState.h"
#include "actions/IntervalActions.h"
#include "base/Log.h"
#include "director/Director.h"
#include "platform/HostCalls.h"
#include "platform/SettingsStore.h"
#include "scene/Scene.h"

using namespace eng;

void demoClass::QelPromotion_ShowMoreButton() {
    callHostMethod("showMore");
}

void demoClass::QelPromotion_HideMoreButton() {
    callHostMethod("hideMore");
}

void demoClass::QelPromotion_ShowHomeScreenPopup(bool show) {
    callHostMethod(show ? "mainScreenTrue" : "mainScreenFalse");
}

void demoClass::ShowFullScreenAd() {
    callHostMethod("showInterstitialAd");
}

void demoClass::Open_Share_Sheet() {
    // Only the file name is passed, so the picture has to be written before this call.
    callHostMethod("SaveImageAndroidJNI", {kSavedPicture});
}

void demoClass::My_LanguageCodeIs(int n) {
    callHostMethod("call_multilang", {std::to_string(n)});
}

void demoClass::getInstance() {
    callHostMethod("getInstance");
}

void demoClass::ScaleMyView_Global() {
    Director* d = Director::getInstance();
    SettingsStore* store = d->getSettings();
    Scene* scene = d->getRunningScene();
    const bool bannerAtBottom = store->getBool("Ad_Gravity_Bottom");
    // The division is single precision; the 0.01 is added in double and rounded back.
    const float fraction = ScalePixels / 100.0f;
    float target;
    // The anchor is the edge that stays put: the bottom one here, which frees a strip at the top,
    // and the top one in the other branch.
    if (!bannerAtBottom) {
        log("Scale :e %f", double(ScalePixels));
        if (scene) scene->setAnchorPoint({0.5f, 0.0f});
        // For a ScalePixels of 0 or more this equals the other branch: 90 gives 0.91, and 100
        // gives 1.01, which is then cut to 1.
        target = float(std::fabs(-double(fraction) - 0.01));
    } else {
        if (scene) scene->setAnchorPoint({0.5f, 1.0f});
        target = float(double(fraction) + 0.01);
    }
    // The game never grows past the window.
    target = std::min(target, 1.0f);
    log("Scale : %f", double(target));
    // With no scene, or one already at the target, nothing is animated and the stored ratio stays
    // as it was.
    if (!scene || target == scene->getScaleY()) return;
    scene->runAction(ScaleTo::create(0.5f, 1.0f, target));
    // Saves the target at once, without waiting for the half-second animation to reach it.
    store->setFloat("Scale_Ratio", target);
    store->flush();
    log("Scale : %f", double(store->getFloat("Scale_Ratio")));
}
