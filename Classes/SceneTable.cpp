#include "SceneTable.h"

#include "BathView.h"
#include "Design.h"
#include "HelloWorld.h"
#include "SplashActivity.h"
#include "char_selection.h"
#include "dressup_girl1.h"
#include "facial_spa.h"
#include "girl1_selection.h"
#include "girl2_selection.h"
#include "girl3_selection.h"
#include "new_hair_sallon.h"
#include "weddingmakeup.h"
#include "base/Log.h"
#include "director/Director.h"
#include "scene/Scene.h"

namespace scenetable {

const std::vector<Entry>& entries() {
    static const std::vector<Entry> table = {
        {"SplashActivity", &SplashActivity::scene},
        {"HelloWorld", &HelloWorld::scene},
        {"char_selection", &char_selection::scene},
        {"girl1_selection", &girl1_selection::scene},
        {"girl2_selection", &girl2_selection::scene},
        {"girl3_selection", &girl3_selection::scene},
        {"BathView", &BathView::scene},
        {"facial_spa", &facial_spa::scene},
        {"new_hair_sallon", &new_hair_sallon::scene},
        {"weddingmakeup", &weddingmakeup::scene},
        {"dressup_girl1", &dressup_girl1::scene},
        {"Design", &Design::scene},
    };
    return table;
}

eng::Scene* make(const std::string& className) {
    for (const Entry& e : entries()) {
        if (className != e.className) continue;
        if (!e.factory) {
            eng::log("Scene %s is not in the game yet", e.className);
            return nullptr;
        }
        return e.factory();
    }
    eng::log("Scene %s is unknown", className.c_str());
    return nullptr;
}

bool open(const std::string& className) {
    eng::Scene* scene = make(className);
    if (!scene) return false;
    eng::Director::getInstance()->replaceScene(scene);
    return true;
}

}  // namespace scenetable
