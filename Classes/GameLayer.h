// The frame every scene of the game shares and the scene's toolbox.
//
// Frame: the factory and scene wrapper, the window size and scale factors read at build time,
// the back and next buttons, the back key, the music and promotion rules, and navigation.
// Toolbox: sprites added from table rows, one way of parking things off-screen, hit tests in
// design points, the audio engine, pulses and one-shot particle bursts, and touches already
// converted to the layer's own (design) points.
//
// Writing a scene:
//   1. a layout table of SpriteRow (picture, design point, z, shown, scale rule, tint, opacity,
//      each named) bound to the scene's sprite members, added in order by addRows();
//   2. a tool table for CarriedTools (CarriedTools.h), a Pager for a paged shelf (Pager.h), or
//      CategoryShelves for category buttons that each open a shelf (CategoryShelves.h);
//   3. the rule hooks: what a held tool does as the finger moves, what its put-back does;
//   4. the dispatch, a few lines in the order the game fixes, in touchBegan / touchMoved /
//      touchEnded, which receive the first touch of the set in design points. A scene that
//      needs every finger (a pinch) overrides touchesBegan and the rest instead.
// A scene class derives from GameLayer, implements init() (call initFrame() first) and
// declares   static T* create() { return createLayer<T>(); }
//            static eng::Scene* scene() { return sceneWith<T>(); }
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "scene/Layer.h"
#include "scene/Menu.h"
#include "scene/MenuItem.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"

namespace eng {
class Animation;
class AudioEngine;
class ParticleSystem;
}  // namespace eng
class ToolGrip;

// How a row's sprite is scaled: per axis (sx, sy) or uniformly by the mean scale, times a factor.
struct Fit {
    enum Kind { Axes, Mean } kind = Axes;
    float factor = 1;
    static constexpr Fit axes(float f = 1) { return {Axes, f}; }
    static constexpr Fit mean(float f = 1) { return {Mean, f}; }
};

// Where things wait off-screen, in one table. Hit tests use bounding boxes whether a node is
// shown or not, so hiding something from the finger means moving it out here. Kinds that a rule
// tests against each other wait at points of their own, so that two parked things never meet.
namespace parked {
inline constexpr eng::Vec2 kAnything{20000, 20000};  // GameLayer::park, and a row at kParkedPoint
inline constexpr eng::Vec2 kSpaTools{100000, 100000};  // the spa's cream tools, the foundation's dirt
inline constexpr eng::Vec2 kSpaFar{200000, 200000};   // the spa's close button, cleaner and steamer
inline constexpr eng::Vec2 kSpaDirt{10000, 100000};   // the other creams' dirt, the pimple remover
inline constexpr eng::Vec2 kSpaSpray{384, 50000};     // design points of the spa's two emitters,
inline constexpr eng::Vec2 kSpaSteam{384, 500000};    // which never stop emitting
inline constexpr eng::Vec2 kSalonTools{2000, 2000};   // away from the salon's parked markers
inline constexpr eng::Vec2 kSalonPour{3000, 3000};    // the shampoo's pour between two pours
inline constexpr eng::Vec2 kSparkle{5000, 6000};      // the dress-up sparkle's flight ends here
}  // namespace parked

// One sprite of a layout table. `at` is a design point; kWindowCentre and kParkedPoint are the
// two special places. Rows name their fields: {.picture = "...", .at = {379, 490}, .z = 5}.
struct SpriteRow {
    const char* picture;
    eng::Vec2 at;
    int z = 0;
    bool shown = true;
    Fit fit = Fit::axes();
    eng::Color3B tint{};
    uint8_t opacity = 255;
};

class GameLayer : public eng::Layer {
public:
    virtual bool init() = 0;

    // Replace the running scene with character selection.
    virtual void method_golevelscreen();
    // Replace the running scene with the one after it on the road of play (the scene table's).
    virtual void method_gonextscreen();
    // Back key of activity scenes: character selection.
    void keyBackClicked() override;

    std::string gameClass() const override { return className(); }
    virtual const char* className() const = 0;

    enum class MusicRule { ResumeIfOn, ResumeOrPause, None };

    // Far outside the window (see parked::).
    static constexpr eng::Vec2 kParkedPoint = parked::kAnything;
    // A row placed at the window centre (full-window pictures).
    static constexpr eng::Vec2 kWindowCentre{-1, -1};

    static void park(eng::Node* n) { n->setPosition(kParkedPoint); }
    // Whether the node stands outside the window, out of sight and reach.
    static bool isParked(const eng::Node* n);
    // Whether the node's box contains the point (both in the layer's space).
    static bool hits(const eng::Node* n, eng::Vec2 p) { return n->boundingBox().containsPoint(p); }
    static bool overlaps(const eng::Node* a, const eng::Node* b) {
        return a->boundingBox().intersectsRect(b->boundingBox());
    }

    // ---- touches in design points -------------------------------------------------------------
    // The set-based handlers take the first touch of the set, remember it as lastTouch and pass
    // it on; a cancelled touch is a lift unless the scene says otherwise.
    void touchesBegan(const eng::TouchSet& touches) override;
    void touchesMoved(const eng::TouchSet& touches) override;
    void touchesEnded(const eng::TouchSet& touches) override;
    void touchesCancelled(const eng::TouchSet& touches) override;
    virtual void touchBegan(eng::Vec2) {}
    virtual void touchMoved(eng::Vec2) {}
    virtual void touchEnded(eng::Vec2) {}
    virtual void touchCancelled(eng::Vec2 p) { touchEnded(p); }
    eng::Vec2 lastTouchPoint() const { return lastTouch; }
    // A touch that begins where `onTool` says a chosen tool lies is the scene's, before any menu
    // under the tool takes it (ToolGrip.h).
    void gripChosenTools(std::function<bool(eng::Vec2)> onTool);

    // ---- pulses and celebrations --------------------------------------------------------------
    // Scales the node between lo and hi times the scale it has now, `half` seconds each way, for
    // ever. A node already pulsing is stopped first (its build scale kept), so a second
    // completion never stacks two loops.
    void pulse(eng::Node* n, float lo, float hi, float half = 0.5f);
    // The same between two given scales (x, y), whatever scale the node has now; that scale is
    // still the one a stop puts back (a shelf item built smaller than the pulse's top).
    void pulseBetween(eng::Node* n, eng::Vec2 low, eng::Vec2 high, float half = 0.5f);
    // Stops the node's pulse and puts back the scale it had when the pulse started.
    void stopPulse(eng::Node* n);
    // False once the node has been taken out of the scene (its pulse stopped with it).
    bool isPulsing(const eng::Node* n) const;
    // The celebration of a finished activity: the button that leads on pulses, and a burst of
    // sparkles fills the window.
    void celebrateCompletion(eng::Node* button);
    // The sprite shown from the first picture of a frame animation, which then plays once.
    static void showFrames(eng::Sprite* s, const char* firstPicture, eng::Animation* frames);
    // A particle system at a design point that removes itself once its particles are done; a
    // system that would emit for ever stops emitting after a few seconds. Null (and nothing
    // added) when the file cannot be read.
    eng::ParticleSystem* burst(const char* plist, eng::Vec2 at, int z);

    static eng::AudioEngine* audio();
    // The texture cache lets go of every picture no node shows any more.
    static void dropUnusedTextures();

    // A one-item menu used as a button: the picture (pressed too) scaled by `fit`, at a design
    // point (kParkedPoint parks it), at z; a tap calls back with the item.
    struct Button {
        eng::Menu* menu;
        eng::MenuItemSprite* item;
    };
    Button addButton(const std::string& picture, eng::Vec2 at, int z, Fit fit, eng::MenuItem::Callback callback);

    // A design point (or offset) in the layer's points: scaled by sx and sy.
    eng::Vec2 design(float x, float y) const { return {x * sx, y * sy}; }
    eng::Vec2 design(eng::Vec2 p) const { return design(p.x, p.y); }

protected:
    // Base layer initialisation, then the analytics screen (none for nullptr), then the back
    // key and touches on and the window size and factors read.
    bool initFrame(const char* analyticsScreen);
    // Back button "menu.png" at (80, 940) and next button "level_next.png" at (700, 940), z 120.
    void addBackButton();
    void addNextButton();
    void applyMusicRule(MusicRule rule);
    // Pop-up suppressed, then the promotion button hidden.
    void quietPromotion();

    eng::Vec2 windowCentre() const { return {winSize.width / 2, winSize.height / 2}; }
    float meanScale() const { return (sx + sy) / 2; }

    // A sprite from a table row, added to the layer.
    eng::Sprite* addRow(const SpriteRow& row);
    // A layout table bound to the scene's members: each row's sprite is stored in its slot
    // (rows with a null slot are decoration), in the order of the table.
    template <class Scene>
    struct Row {
        eng::Sprite* Scene::*slot;
        SpriteRow sprite;
    };
    template <class Scene, size_t N>
    void addRows(const Row<Scene> (&rows)[N]) {
        addRows(rows, [](eng::Sprite* Scene::*) { return std::string(); });
    }
    // The same, with the pictures of some slots chosen at build (the chosen bride's): pick(slot)
    // names the picture, or "" for the table's. The sprite is made with its own picture, so the
    // table's is not read only to be replaced (a decode inside the switch).
    template <class Scene, size_t N, class Pick>
    void addRows(const Row<Scene> (&rows)[N], Pick pick) {
        for (const Row<Scene>& r : rows) {
            SpriteRow row = r.sprite;
            const std::string picture = r.slot ? pick(r.slot) : std::string();
            if (!picture.empty()) row.picture = picture.c_str();
            eng::Sprite* s = addRow(row);
            if (r.slot) static_cast<Scene*>(this)->*r.slot = s;
        }
    }
    void applyFit(eng::Node* n, Fit fit) const;

    eng::Size winSize;
    float sx = 1, sy = 1;
    eng::Vec2 lastTouch;
    eng::Menu* backMenu = nullptr;
    eng::MenuItemSprite* backButton = nullptr;
    eng::Menu* nextMenu = nullptr;
    eng::MenuItemSprite* nextButton = nullptr;

private:
    bool firstTouch(const eng::TouchSet& touches);

    ToolGrip* grip_ = nullptr;  // a child of the layer, when the scene grips its chosen tools

    struct Pulse {
        eng::RefPtr<eng::Node> node;
        float scaleX, scaleY;
    };
    std::vector<Pulse> pulses_;
};

template <class T>
T* createLayer() {
    T* layer = new T();
    if (!layer->init()) {
        layer->release();
        return nullptr;
    }
    return eng::autoreleased(layer);
}

template <class T>
eng::Scene* sceneWith() {
    eng::Scene* scene = eng::Scene::create();
    if (T* layer = T::create()) scene->addChild(layer);
    return scene;
}
