// Tools that the finger picks up from a shelf button, carries and puts back.
//
// Each tool is a row of the scene's tool table: the button that is touched, the sprite that is
// carried, where that sprite appears when picked up, where it goes when put back, and the
// scene's rule hooks. Its state is a member of the scene: a ToolState with the game's fixed
// values (0 never used, 100 held, 1001 put back), or an int the scene's own rules read (a member,
// or one element of a member array), which holds the row's `held` value while the tool is held
// and 0 otherwise. Several rows may share one int: the cream of the brush in the hand. A sprite
// too may be one element of a member array: spriteAt<&Scene::brushes>(2).
//
//   pickUp(p)  the first row (in table order) with a button that contains p: the carried sprite
//              goes to its pick-up point, the button hides and the carried sprite shows (unless
//              they are one sprite), the state is held, then the row's pickedUp hook runs. The
//              tool picked up is what this touch carries: a claim for another one is dropped.
//   move(p)    only one tool acts: the one the touch was claimed for (claim), else the first held
//              of the table order. An arrival zone it overlaps ends the carry (see Arrival);
//              otherwise its allowMove hook may refuse the move (then move says false), the sprite
//              follows the finger (plus its grip; a follows hook that says no keeps it where it
//              is for this move) and its moved hook runs.
//   lift(p)    that same tool is put back: the carried sprite hides and goes home, the
//              button shows, the putBack hook runs, and the state becomes put back. A cancelled
//              touch is a lift. A row that staysHeld is passed over (the next held one is put
//              back); a row's putDownIf may refuse, and then the lift puts nothing back at all.
//              lift(carried) puts back that tool if it is held, whatever the order. The state is
//              put back before the hook runs, so a hook may lift or pick up again safely.
//   choose(c)  a shelf-chosen tool: the shelf's tap chose it, so it is held without a touch on
//              its button; the carried sprite goes to its pick-up place (Stays: where the
//              scene's callback put it). The next drag works it wherever it starts, and the
//              lift puts it back, as for a tool picked up. The pickedUp hook does not run: the
//              shelf's callback is the scene's own.
//   claim(p)   a chosen tool that lies under p (the scene's ToolGrip asks, before the shelf's
//              menus see the touch): this touch drives that tool, whatever the table order,
//              until its lift. A row that does not grip is never claimed.
//   putAwayChosen()  every chosen tool goes back: for a shelf choice whose tap would otherwise
//              only end a chosen tool that was never worked.
// A tool whose button is its carried sprite (a prop that lies where it is picked up) works too:
// the pick-up leaves it as it is and the put-back shows it. A tool without a button is only ever
// chosen; its put-back leaves it shown, and a place at its button is where it lies.
//
// An Arrival is the rule of a tool that finishes on its own once it reaches a zone (the bath's
// bottles): the tool is placed and tilted, the layer's touches are switched off, the tool counts
// as put back, and after a delay the scene's callback runs (which switches touches on again).
#pragma once
#include <cstddef>

#include "GameLayer.h"
#include "actions/IntervalActions.h"

enum ToolState : int { kToolUnused = 0, kToolHeld = 100, kToolPutBack = 1001 };

template <class Scene>
class CarriedTools {
public:
    // A sprite of the scene: a member, or one element of a member array.
    struct SpriteSlot {
        eng::Sprite* Scene::*member = nullptr;
        eng::Sprite** (*array)(Scene&) = nullptr;  // its first element
        int index = 0;
        constexpr SpriteSlot() = default;
        constexpr SpriteSlot(eng::Sprite* Scene::*m) : member(m) {}
        constexpr SpriteSlot(eng::Sprite** (*a)(Scene&), int i) : array(a), index(i) {}
        eng::Sprite*& of(Scene& s) const { return member ? s.*member : array(s)[index]; }
        explicit operator bool() const { return member || array; }
    };
    // A tool's state: a ToolState member, or an int (a member, or one element of a member array).
    struct Flag {
        ToolState Scene::*state = nullptr;
        int* (*ints)(Scene&) = nullptr;
        int index = 0;
        constexpr Flag(ToolState Scene::*s) : state(s) {}
        constexpr Flag(int* (*i)(Scene&), int at) : ints(i), index(at) {}
    };
    // Slots in a scene's arrays and ints: spriteAt<&Scene::brushes>(2), flagAt<&Scene::toolFlag>(1),
    // flagIn<&Scene::brushHeld>().
    template <auto Array>
    static constexpr SpriteSlot spriteAt(int index) {
        return {[](Scene& s) { return &(s.*Array)[0]; }, index};
    }
    template <auto Member>
    static constexpr Flag flagIn() {
        return {[](Scene& s) { return &(s.*Member); }, 0};
    }
    template <auto Array>
    static constexpr Flag flagAt(int index) {
        return {[](Scene& s) { return &(s.*Array)[0]; }, index};
    }
    using Hook = void (Scene::*)();
    using MoveHook = void (Scene::*)(eng::Vec2);
    using MoveTest = bool (Scene::*)(eng::Vec2);

    // Where the carried sprite appears or returns to.
    struct Place {
        enum Kind { AtButton, AtPoint, AtFinger, Stays } kind = AtButton;
        eng::Vec2 point = {};  // AtPoint: a design point
        static constexpr Place atButton() { return {AtButton, {}}; }
        static constexpr Place at(float x, float y) { return {AtPoint, {x, y}}; }
        static constexpr Place at(eng::Vec2 p) { return {AtPoint, p}; }
        // The finger plus the tool's grip.
        static constexpr Place atFinger() { return {AtFinger, {}}; }
        // Left where the finger let go.
        static constexpr Place stays() { return {Stays, {}}; }
    };

    struct Arrival {
        SpriteSlot zone = nullptr;  // null: the tool has no arrival
        eng::Vec2 placed;           // design point
        float tilt = 0;             // degrees, reached in 0.2 s
        const char* timerKey = "";
        Hook then = nullptr;        // after `delay` seconds; null: touches simply come back on
        float delay = 0.3f;
        eng::Vec2 pivot{0.5f, 0.5f};  // the anchor it turns about once placed
    };

    // A row names its fields: {.state = ..., .button = ..., .carried = ..., .moved = ...}.
    struct Tool {
        Flag state;
        SpriteSlot button = {};  // none: the tool is only ever chosen
        SpriteSlot carried;
        Place pickUp = {};
        Place home = {};
        eng::Vec2 grip = {};  // design offset from the finger while carried
        Hook pickedUp = nullptr;
        MoveTest allowMove = nullptr;
        MoveHook moved = nullptr;
        Hook putBack = nullptr;
        Arrival arrival = {};
        MoveTest follows = nullptr;    // null: always follows
        bool staysHeld = false;        // a lift never puts it back
        MoveTest putDownIf = nullptr;  // null: every lift puts it back
        bool grips = true;             // claimed by a touch that begins on it
        int held = 1;                  // an int state's value while held
    };

    template <size_t N>
    CarriedTools(Scene* scene, const Tool (&tools)[N]) : scene_(scene), tools_(tools), count_(N) {}

    // The tool whose button the touch is on, picked up; false when no button is hit.
    bool pickUp(eng::Vec2 p) {
        for (const Tool& t : tools()) {
            if (!t.button) continue;
            eng::Sprite* button = sprite(t.button);
            if (!GameLayer::hits(button, p)) continue;
            eng::Sprite* carried = sprite(t.carried);
            carried->setPosition(where(t, t.pickUp, p));
            mark(t, true);
            if (button != carried) {
                button->setVisible(false);
                carried->setVisible(true);
            }
            claimed_ = nullptr;
            run(t.pickedUp);
            return true;
        }
        return false;
    }

    void choose(SpriteSlot carried) {
        const Tool* t = find(carried);
        if (!t) return;
        sprite(t->carried)->setPosition(where(*t, t->pickUp, sprite(t->carried)->getPosition()));
        mark(*t, true);
    }

    bool claim(eng::Vec2 p) {
        for (const Tool& t : tools()) {
            const eng::Sprite* carried = sprite(t.carried);
            if (!t.grips || !isHeld(t) || !carried->isVisible() || !GameLayer::hits(carried, p)) continue;
            claimed_ = &t;
            return true;
        }
        return false;
    }

    void putAwayChosen() {
        while (const Tool* t = next()) {
            claimed_ = nullptr;
            putDown(*t);
        }
    }

    // False only when the tool's allowMove refused the move.
    bool move(eng::Vec2 p) {
        const Tool* t = driven();
        if (!t || arrives(*t)) return true;
        if (t->allowMove && !(scene_->*t->allowMove)(p)) return false;
        // A rule that put the tool back (or away) has the last word: it is not carried on.
        if (!isHeld(*t)) return true;
        if (!t->follows || (scene_->*t->follows)(p)) sprite(t->carried)->setPosition(p + scene_->design(t->grip));
        if (t->moved) (scene_->*t->moved)(p);
        return true;
    }

    void lift(eng::Vec2 p = {}) {
        const Tool* t = next();
        claimed_ = nullptr;
        if (t && (!t->putDownIf || (scene_->*t->putDownIf)(p))) putDown(*t);
    }

    void lift(SpriteSlot carried) {
        if (const Tool* t = find(carried)) putDown(*t);
    }

    // The carried sprite hidden and home, the button shown, the scene's hook: for a tool put
    // back by a rule rather than by the finger.
    void putBack(const Tool& t) {
        eng::Sprite* carried = sprite(t.carried);
        if (t.button) {
            carried->setVisible(false);
            sprite(t.button)->setVisible(true);
        }
        carried->setPosition(where(t, t.home, {}));
        run(t.putBack);
    }

    // A tool that arrived at its zone comes back: its tilt and its pivot undone, then put back.
    void settle(SpriteSlot carried) {
        const Tool* t = find(carried);
        if (!t) return;
        eng::Sprite* s = sprite(carried);
        s->stopAllActions();
        s->setRotation(0);
        if (t->arrival.zone) s->setAnchorPoint(Arrival{}.pivot);
        putBack(*t);
    }

    const Tool* firstHeld() const {
        for (const Tool& t : tools())
            if (isHeld(t)) return &t;
        return nullptr;
    }
    const Tool* find(SpriteSlot carried) const {
        for (const Tool& t : tools())
            if (&t.carried.of(*scene_) == &carried.of(*scene_)) return &t;
        return nullptr;
    }

private:
    struct Range {
        const Tool* b;
        const Tool* e;
        const Tool* begin() const { return b; }
        const Tool* end() const { return e; }
    };
    Range tools() const { return {tools_, tools_ + count_}; }

    // The tool the touch began on while it is held, else the first held.
    const Tool* driven() const { return claimed_ && isHeld(*claimed_) ? claimed_ : firstHeld(); }
    // The same for a lift, which passes over a tool that stays held.
    const Tool* next() const {
        if (claimed_ && isHeld(*claimed_) && !claimed_->staysHeld) return claimed_;
        for (const Tool& t : tools())
            if (isHeld(t) && !t.staysHeld) return &t;
        return nullptr;
    }

    eng::Sprite* sprite(const SpriteSlot& slot) const { return slot.of(*scene_); }

    // The row itself is put down, not the first row carrying its sprite, so two rows that
    // share a sprite each put down their own.
    void putDown(const Tool& t) {
        if (!isHeld(t)) return;
        // Put back before its hook runs, so a hook that lifts again finds nothing held.
        mark(t, false);
        putBack(t);
    }
    bool isHeld(const Tool& t) const {
        const Flag& f = t.state;
        return f.state ? scene_->*f.state == kToolHeld : f.ints(*scene_)[f.index] == t.held;
    }
    void mark(const Tool& t, bool held) {
        const Flag& f = t.state;
        if (f.state) scene_->*f.state = held ? kToolHeld : kToolPutBack;
        else f.ints(*scene_)[f.index] = held ? t.held : 0;
    }

    eng::Vec2 where(const Tool& t, const Place& place, eng::Vec2 finger) const {
        switch (place.kind) {
            case Place::AtPoint: return scene_->design(place.point);
            case Place::AtFinger: return finger + scene_->design(t.grip);
            // A tool with no button has no place of its own on the shelf: it stays where it lies.
            case Place::AtButton:
                if (t.button) return sprite(t.button)->getPosition();
                break;
            case Place::Stays: break;
        }
        return sprite(t.carried)->getPosition();
    }

    bool arrives(const Tool& t) {
        const Arrival& a = t.arrival;
        if (!a.zone) return false;
        eng::Sprite* carried = sprite(t.carried);
        if (!GameLayer::overlaps(carried, sprite(a.zone))) return false;
        carried->setAnchorPoint(a.pivot);
        carried->setPosition(scene_->design(a.placed));
        carried->runAction(eng::RotateTo::create(0.2f, a.tilt));
        scene_->setTouchEnabled(false);
        mark(t, false);
        Scene* scene = scene_;
        const Hook then = a.then;
        // With no callback the layer still takes touches again once the delay is over.
        scene_->scheduleOnce(
            a.timerKey,
            [scene, then](float) {
                if (then) (scene->*then)();
                else scene->setTouchEnabled(true);
            },
            a.delay);
        return true;
    }

    void run(Hook h) {
        if (h) (scene_->*h)();
    }

    Scene* scene_;
    const Tool* tools_;
    size_t count_;
    const Tool* claimed_ = nullptr;
};
