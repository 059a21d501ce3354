// The calls the game makes to its host application: promotion button and pop-up, full-screen
// ads, the share sheet, the language number and the vertical shrink. Each goes through the
// engine's host-call registry, fire-and-forget; a method the host lacks is skipped.
#pragma once
#include <string>

class demoClass {
public:
    static void QelPromotion_ShowMoreButton();
    static void QelPromotion_HideMoreButton();
    static void QelPromotion_ShowHomeScreenPopup(bool show);
    static void ShowFullScreenAd();
    // Hands "Image_Save.png" (already written to the writable directory) to the share sheet.
    static void Open_Share_Sheet();
    static void My_LanguageCodeIs(int n);
    // The host's activity instance; the game ignores what comes back.
    static void getInstance();
    // Applies the last shrink request (ScalePixels) to the running scene.
    static void ScaleMyView_Global();
};
