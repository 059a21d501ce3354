// Touch dispatch across targeted priorities and set-based layers, and the menu's tap rule.
#include <gtest/gtest.h>

#include "EngineTest.h"
#include "Pictures.h"
#include "scene/Layer.h"
#include "scene/Menu.h"

using namespace eng;

namespace {
// Recorders write through this pointer, so a test must point it at a living vector before the
// first touch arrives. DispatchTest does so in SetUp; a menu test that adds a Recorder has to do
// it itself.
std::vector<std::string>* g_events;

// Logs each callback as "name:phase", and set-based ones as "name:set-phase" plus the number of
// touches, so one vector of strings shows order, recipients and set sizes together.
class Recorder : public Layer {
public:
    // With targeted false the touch mode stays at its default, the set-based one, and swallows is
    // not used. The claims flag is then stored but never read, because only touchBegan returns it.
    static Recorder* create(const std::string& name, bool targeted, int priority, bool swallows, bool claims) {
        auto* r = autoreleased(new Recorder(name, claims));
        if (targeted) {
            r->setTouchMode(TouchMode::OneByOne);
            r->setTouchPriority(priority);
            r->setSwallowsTouches(swallows);
        } else {
            r->setTouchPriority(priority);
        }
        r->setTouchEnabled(true);
        return r;
    }
    // The answer decides whether this layer hears more of the touch: in the tests a targeted layer
    // that returns false logs "began" and then neither "moved" nor "ended".
    bool touchBegan(Touch*) override { g_events->push_back(name_ + ":began"); return claims_; }
    void touchMoved(Touch*) override { g_events->push_back(name_ + ":moved"); }
    void touchEnded(Touch*) override { g_events->push_back(name_ + ":ended"); }
    void touchesBegan(const TouchSet& s) override { g_events->push_back(name_ + ":set-began" + std::to_string(s.size())); }
    void touchesMoved(const TouchSet& s) override { g_events->push_back(name_ + ":set-moved" + std::to_string(s.size())); }
    void touchesEnded(const TouchSet& s) override { g_events->push_back(name_ + ":set-ended" + std::to_string(s.size())); }

private:
    Recorder(std::string n, bool claims) : name_(std::move(n)), claims_(claims) {}
    std::string name_;
    bool claims_;
};
}  // namespace

// The test framework builds a new fixture object for each test, so events starts empty every time,
// and SetUp repoints g_events at the new object's vector before any Recorder can be touched.
class DispatchTest : public testsupport::EngineTest {
protected:
    std::vector<std::string> events;
    Scene* scene = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        g_events = &events;
        scene = runScene(Scene::create());
    }
};

TEST_F(DispatchTest, TargetedByPriorityThenSetBasedWithWhatWasNotSwallowed) {
    // Added out of order on purpose: priority decides, not insertion.
    scene->addChild(Recorder::create("layer", false, 0, false, false));
    scene->addChild(Recorder::create("panel", true, 0, false, true));
    scene->addChild(Recorder::create("scroll", true, -150, false, true));
    // It would swallow but does not claim, and swallowing counts only for a claimed touch, so
    // panel and layer still get this one. The order is -150, -128, 0, lowest number first, with
    // the set-based layer after all targeted ones.
    scene->addChild(Recorder::create("menu", true, -128, true, false));
    tap(100, 100);
    EXPECT_EQ(events, (std::vector<std::string>{"scroll:began", "menu:began", "panel:began", "layer:set-began1",
                                                "scroll:ended", "panel:ended", "layer:set-ended1"}));
}

// The menu at -128 is asked before the panel at 0. As it claims and swallows, neither panel nor
// layer sees the start, the move or the end; one stray entry would break the exact comparison.
TEST_F(DispatchTest, ASwallowingClaimHidesTheTouchFromEveryoneAfter) {
    scene->addChild(Recorder::create("layer", false, 0, false, false));
    scene->addChild(Recorder::create("panel", true, 0, false, true));
    scene->addChild(Recorder::create("menu", true, -128, true, true));
    down(0, 10, 10);
    move(0, 20, 20);
    up(0, 20, 20);
    EXPECT_EQ(events, (std::vector<std::string>{"menu:began", "menu:moved", "menu:ended"}));
}

TEST_F(DispatchTest, LayersGetRealMultiTouchSets) {
    scene->addChild(Recorder::create("layer", false, 0, false, false));
    const int ids[2] = {0, 1};
    const float xs[2] = {10, 300}, ys[2] = {10, 300};
    director()->handleTouchesBegin(2, ids, xs, ys);
    director()->handleTouchesMove(2, ids, xs, ys);
    // A count of 1 makes only the first array entries count, so finger 0 lifts while finger 1
    // stays down, and the set holds one touch.
    director()->handleTouchesEnd(1, ids, xs, ys);
    EXPECT_EQ(events, (std::vector<std::string>{"layer:set-began2", "layer:set-moved2", "layer:set-ended1"}));
}

// Ids 0 to 10 go down in one call and the set holds ten. Lifting all eleven again reports ten, so
// the ignored finger must not turn up at the end either.
TEST_F(DispatchTest, TenFingersAtOnceAndAnEleventhIgnored) {
    scene->addChild(Recorder::create("layer", false, 0, false, false));
    int ids[11];
    float xs[11], ys[11];
    for (int i = 0; i < 11; ++i) { ids[i] = i; xs[i] = float(10 * i); ys[i] = 50; }
    director()->handleTouchesBegin(11, ids, xs, ys);
    EXPECT_EQ(events, std::vector<std::string>{"layer:set-began10"});
    director()->handleTouchesEnd(11, ids, xs, ys);
    EXPECT_EQ(events.back(), "layer:set-ended10");
}

// The same layer is tapped twice, and exactly one began/ended pair may be left: the disabled tap
// adds nothing, and enabling again makes the layer hear touches once, not twice.
TEST_F(DispatchTest, TouchesDisabledMeansNothingArrives) {
    auto* r = Recorder::create("layer", false, 0, false, false);
    scene->addChild(r);
    r->setTouchEnabled(false);
    tap(5, 5);
    r->setTouchEnabled(true);
    tap(5, 5);
    EXPECT_EQ(events, (std::vector<std::string>{"layer:set-began1", "layer:set-ended1"}));
}

// One menu with a single 100 x 60 item, placed at (200, 200). The tests count on (200, 200), (210,
// 200) and (240, 220) hitting the item and on (400, 400) missing it.
class MenuTapTest : public testsupport::EngineTest {
protected:
    Menu* menu = nullptr;
    MenuItemSprite* item = nullptr;
    int activated = 0;
    void SetUp() override {
        EngineTest::SetUp();
        testsupport::makePicture("button.png", 100, 60);
        testsupport::makePicture("button_on.png", 100, 60, 255, 0, 0);
        item = MenuItemSprite::create("button.png", "button_on.png", [this](MenuItem*) { ++activated; });
        menu = Menu::create({item});
        menu->setPosition(200, 200);
        runScene(menu);
    }
};

// Three gestures in turn: pressed on the item and lifted off it, pressed off and lifted on it,
// then a plain tap. Only the last may raise the count, since both the press and the lift must be
// on the item.
TEST_F(MenuTapTest, TapActivatesAndHighlightFollowsTheFinger) {
    down(0, 200, 200);
    EXPECT_TRUE(item->isSelected());
    EXPECT_TRUE(item->getSelectedImage()->isVisible());
    move(0, 400, 400);
    EXPECT_FALSE(item->isSelected());
    up(0, 400, 400);
    EXPECT_EQ(activated, 0);  // lifted elsewhere
    down(0, 400, 400);
    move(0, 210, 190);
    up(0, 210, 190);
    EXPECT_EQ(activated, 0);  // began off the item: the menu never claimed it
    tap(240, 220);
    EXPECT_EQ(activated, 1);
}

TEST_F(MenuTapTest, DisabledOrInvisibleMenusAndItemsClaimNothing) {
    // Each case pairs a change with its undoing, so every round has just one thing switched off,
    // and a failure points at that one condition.
    struct Case { const char* name; std::function<void()> breakIt, mend; };
    Node* parent = menu->getParent();
    const Case cases[] = {
        {"menu disabled", [&] { menu->setEnabled(false); }, [&] { menu->setEnabled(true); }},
        {"menu hidden", [&] { menu->setVisible(false); }, [&] { menu->setVisible(true); }},
        {"ancestor hidden", [&] { parent->setVisible(false); }, [&] { parent->setVisible(true); }},
        {"item disabled", [&] { item->setEnabled(false); }, [&] { item->setEnabled(true); }},
        {"item hidden", [&] { item->setVisible(false); }, [&] { item->setVisible(true); }},
    };
    // The layer shares the menu's parent, so the "ancestor hidden" round hides its parent too; the
    // test expects the set-based layer to get the tap even then.
    auto* layer = Recorder::create("layer", false, 0, false, false);
    std::vector<std::string> events;
    // The vector is local to this test and MenuTapTest's SetUp sets no g_events, so the pointer
    // has to be set before the loop's first tap.
    g_events = &events;
    parent->addChild(layer);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        c.breakIt();
        tap(200, 200);
        EXPECT_EQ(activated, 0);
        EXPECT_EQ(events.size(), 2u);  // the layer got the tap instead
        c.mend();
    }
    // Shows that every mend took effect: the count moves from 0 to 1 only if nothing is still
    // disabled or hidden.
    tap(200, 200);
    EXPECT_EQ(activated, 1);
}

// Finger 1 goes down and up on the item while finger 0 holds it. Its lift must not activate
// anything; the count rises only when finger 0, which the menu claimed, lifts.
TEST_F(MenuTapTest, ASecondFingerIsNotClaimedWhileTheFirstIsDown) {
    down(0, 200, 200);
    down(1, 210, 200);
    up(1, 210, 200);
    EXPECT_EQ(activated, 0);
    up(0, 200, 200);
    EXPECT_EQ(activated, 1);
}

TEST_F(MenuTapTest, ACallbackThatReplacesTheSceneIsSafe) {
    // The scene is replaced from inside the old menu's own touch handling. The two frames that
    // follow let the director make the change, and the second tap at the same point must then find
    // no menu listening.
    item->setCallback([this](MenuItem*) {
        ++activated;
        director()->replaceScene(Scene::create());
    });
    tap(200, 200);
    frames(2);
    EXPECT_EQ(activated, 1);
    tap(200, 200);  // the old menu is gone
    EXPECT_EQ(activated, 1);
}
