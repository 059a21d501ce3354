#include "SceneTable.h"

#include "BathView.h"
#include "Design.h"
#include "HelloWorld.h"
#include "SharedState.h"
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
#include "render/TexturePrefetcher.h"
#include "scene/Scene.h"

namespace scenetable {

const std::vector<Entry>& entries() {
    static const std::vector<Entry> table = {
        {"SplashActivity", &SplashActivity::scene, {"shell"}, "HelloWorld"},
        {"HelloWorld", &HelloWorld::scene, {"shell"}, "char_selection"},
        {"char_selection", &char_selection::scene, {"selection"}, "girl1_selection"},
        {"girl1_selection", &girl1_selection::scene, {"selection", "cards"}, "BathView"},
        {"girl2_selection", &girl2_selection::scene, {"selection", "cards"}, "BathView"},
        {"girl3_selection", &girl3_selection::scene, {"selection", "cards"}, "BathView"},
        {"BathView", &BathView::scene, {"bath"}, "facial_spa", true},
        {"facial_spa", &facial_spa::scene, {"spa"}, "new_hair_sallon", true},
        {"new_hair_sallon", &new_hair_sallon::scene, {"salon"}, "weddingmakeup", true},
        {"weddingmakeup", &weddingmakeup::scene, {"makeup"}, "dressup_girl1", true},
        {"dressup_girl1", &dressup_girl1::scene, {"dressup"}, "Design", true},
        {"Design", &Design::scene, {"canvas"}, ""},
    };
    return table;
}

namespace {

Gate gGate;

// Linear search by exact name. When a next name matches no entry the result is null, and
// prefetchAfter then expects no further pictures.
const Entry* find(const std::string& className) {
    for (const Entry& e : entries())
        if (className == e.className) return &e;
    return nullptr;
}

// What a scene shows, as the prefetcher keeps it: a scene that dresses the bride shows each
// bride her own pictures, so each bride's visit gets back what it showed, not the last bride's.
std::string shownAs(const Entry& e) {
    return e.showsBride ? std::string(e.className) + " bride " + std::to_string(char_color_check) : e.className;
}

// The opening scene keeps the pictures decoded for it; the next one's are decoded meanwhile.
void prefetchAfter(const Entry& opening) {
    eng::Director* d = eng::Director::getInstance();
    if (!d->getRenderer()) return;  // nothing could be uploaded
    const Entry* next = find(opening.next);
    d->getPrefetcher()->expect(opening.pictures, next ? next->pictures : std::vector<std::string>{},
                               shownAs(opening), next ? shownAs(*next) : "");
}

}  // namespace

const char* nextOf(const std::string& className) {
    const Entry* e = find(className);
    return e ? e->next : "";
}

eng::Scene* make(const std::string& className) {
    const Entry* e = find(className);
    if (!e) {
        eng::log("Scene %s is unknown", className.c_str());
        return nullptr;
    }
    return e->factory();
}

void setGate(Gate gate) { gGate = std::move(gate); }

bool open(const std::string& className) {
    const Entry* held = find(className);
    if (held && held->factory && gGate && !gGate(*held)) return true;
    eng::Director* d = eng::Director::getInstance();
    // What was decoded ahead for this scene goes up now, and what it still lacks is decoded on
    // the workers, side by side: the build finds every picture in the cache and decodes none.
    if (d->getRenderer())
        if (const Entry* e = find(className); e && e->factory) d->getPrefetcher()->fetchNow(e->pictures, shownAs(*e));
    eng::Scene* scene = make(className);
    if (!scene) return false;
    d->replaceScene(scene);
    prefetchAfter(*find(className));
    return true;
}

}  // namespace scenetable
