#include "NativeMethods.h"

#include <cctype>
#include <climits>
#include <cstdlib>

#include "SharedState.h"
#include "base/Log.h"
#include "demoClass.h"

void ScaleMyView(const std::string& text) {
    // A request that is not a number would shrink the game to a sliver: ignore it.
    if (text.empty() || !std::isdigit(static_cast<unsigned char>(text[0]))) {
        eng::log("ScaleMyView: '%s' is not a number; the view keeps its size", text.c_str());
        return;
    }
    long n = std::strtol(text.c_str(), nullptr, 10);
    if (n > INT_MAX) n = INT_MAX;
    ScalePixels = float(n) + 1.0f;
    demoClass::ScaleMyView_Global();
    eng::log("%d View Scale", int(n));
}

void saveShareCallback() { eng::log("Sharing Done"); }
