// The shelves' menu panel: it claims at priority 0 without swallowing, so the layer under it
// and other panels over the same point still get the touch; a disabled or hidden panel claims
// nothing; and a lift runs an item only while the item's box still holds the finger.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "EngineTest.h"
#include "MenuPanel.h"
#include "Pictures.h"
#include "scene/Layer.h"

using namespace eng;

namespace {

// A set-based layer that writes down what it is given.
class Witness : public Layer {
public:
    // The layer borrows `log` and doesn't own it, so the vector must outlive the layer. Here it is
    // a fixture member, and `TearDown` destroys the director before the fixture's members go.
    static Witness* create(std::vector<std::string>* log) {
        auto* w = autoreleased(new Witness());
        w->log_ = log;
        w->setTouchEnabled(true);
        return w;
    }
    void touchesBegan(const TouchSet&) override { log_->push_back("layer:began"); }
    void touchesMoved(const TouchSet&) override { log_->push_back("layer:moved"); }
    void touchesEnded(const TouchSet&) override { log_->push_back("layer:ended"); }

private:
    std::vector<std::string>* log_ = nullptr;
};

}  // namespace

// Layer events and item callbacks write to the same log, so comparing the whole vector checks both
// who got a touch and in which order.
class MenuPanelTest : public testsupport::EngineTest {
protected:
    std::vector<std::string> log;
    Scene* scene = nullptr;

    // The base `SetUp` has to come first: it readies the director, whose search path `makePicture`
    // extends and which `runScene` then drives.
    void SetUp() override {
        EngineTest::SetUp();
        testsupport::makePicture("swatch.png", 100, 100);
        scene = runScene(Scene::create());
        scene->addChild(Witness::create(&log));
    }
    // The callback captures `name` by value because it runs long after the argument is gone.
    MenuItemSprite* item(const std::string& name) {
        return MenuItemSprite::create("swatch.png", "swatch.png", [this, name](MenuItem*) { log.push_back(name); });
    }
    // Only the panel is moved, so the item is centred on `at`: the 100-point swatch at x 200 spans
    // 150 to 250. Passing `Menu` as `M` gives the same setup with the engine's own menu.
    template <class M = MenuPanel>
    M* add(MenuItem* i, Vec2 at) {
        M* m = M::create({i});
        m->setPosition(at);
        scene->addChild(m);
        return m;
    }
};

// No frame runs between the lift and the check, so the item's callback must fire inside the touch
// call itself, ahead of the layer's ended event. The drag to (220, 210) stays within the item's
// box.
TEST_F(MenuPanelTest, ATouchOnAnItemRunsItAndStillReachesTheLayerThroughoutADrag) {
    add(item("swatch"), {200, 200});
    down(0, 200, 200);
    move(0, 220, 210);
    up(0, 220, 210);
    EXPECT_EQ(log, (std::vector<std::string>{"layer:began", "layer:moved", "swatch", "layer:ended"}));
}

TEST_F(MenuPanelTest, AnEngineMenuOverTheSamePointSeesTheTouchFirstAndKeepsIt) {
    add(item("swatch"), {200, 200});
    add<Menu>(item("engine menu"), {200, 200});
    tap(200, 200);
    EXPECT_EQ(log, (std::vector<std::string>{"engine menu"}));
}

TEST_F(MenuPanelTest, TwoOverlappingPanelsBothClaimAndEachRunsItsOwnItem) {
    add(item("lower"), {200, 200});
    add(item("upper"), {260, 200});  // overlaps the lower one between x 210 and 250
    tap(230, 200);
    // The order of the two panels between began and ended is left open, so only the ends of the
    // log are compared by position.
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log.front(), "layer:began");
    EXPECT_EQ(log.back(), "layer:ended");
    EXPECT_NE(std::find(log.begin(), log.end(), "lower"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "upper"), log.end());
    log.clear();
    tap(290, 200);  // only the upper one lies here
    EXPECT_EQ(log, (std::vector<std::string>{"layer:began", "upper", "layer:ended"}));
}

TEST_F(MenuPanelTest, ADisabledOrHiddenPanelIgnoresTouchesAndTheLayerStillGetsThem) {
    MenuPanel* panel = add(item("swatch"), {200, 200});
    const std::pair<const char*, std::function<void(bool)>> cases[] = {
        {"disabled", [&](bool off) { panel->setEnabled(!off); }},
        {"hidden", [&](bool off) { panel->setVisible(!off); }},
    };
    for (const auto& [name, turnOff] : cases) {
        SCOPED_TRACE(name);
        log.clear();
        turnOff(true);
        tap(200, 200);
        EXPECT_EQ(log, (std::vector<std::string>{"layer:began", "layer:ended"}));
        // Turning the panel back on lets the next case test its own switch alone. The final tap
        // then shows that the panel still works, so the silence above came from the switch.
        turnOff(false);
    }
    log.clear();
    tap(200, 200);
    EXPECT_EQ(log, (std::vector<std::string>{"layer:began", "swatch", "layer:ended"}));
}

// A finger that stays where it pressed while the shelf changes under it.
TEST_F(MenuPanelTest, ALiftRunsTheItemOnlyIfItsCurrentBoxStillHoldsTheFinger) {
    struct Case {
        const char* name;
        std::function<void(Menu*, MenuItem*)> meanwhile;
        bool runs;
    };
    // The finger stays at (200, 200). Moving the item to 300 inside a panel at 200 centres it on x
    // 500, so its box spans 450 to 550 and misses the finger, though the panel itself never moved.
    const Case cases[] = {
        {"nothing moved", [](Menu*, MenuItem*) {}, true},
        {"panel parked away", [](Menu* m, MenuItem*) { m->setPosition(20000, 20000); }, false},
        {"item moved inside its panel", [](Menu*, MenuItem* i) { i->setPosition(300, 0); }, false},
        {"parked and brought back", [](Menu* m, MenuItem*) { m->setPosition(20000, 20000); m->setPosition(200, 200); },
         true},
        // Another finger put the buttons away (a group arrow, a close button) while this one held.
        {"panel disabled", [](Menu* m, MenuItem*) { m->setEnabled(false); }, false},
        {"panel hidden", [](Menu* m, MenuItem*) { m->setVisible(false); }, false},
        {"its layer hidden", [this](Menu*, MenuItem*) { scene->setVisible(false); }, false},
    };
    for (bool engineMenu : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (engineMenu ? " (engine menu)" : " (panel)"));
            log.clear();
            MenuItem* i = item("swatch");
            Menu* m = engineMenu ? static_cast<Menu*>(add<Menu>(i, {200, 200})) : add(i, {200, 200});
            down(0, 200, 200);
            c.meanwhile(m, i);
            up(0, 200, 200);
            // Only the item's name is counted, because the layer's entries differ between a panel
            // and an engine menu.
            EXPECT_EQ(std::count(log.begin(), log.end(), "swatch"), c.runs ? 1 : 0);
            EXPECT_FALSE(i->isSelected());
            // The "its layer hidden" case hides the shared scene, which would make every later
            // round fail to run its item.
            scene->setVisible(true);
            // Without the removal, menus from earlier rounds would pile up at the same point and
            // add their own "swatch" entries.
            scene->removeChild(m, true);
        }
    }
}

// A null ends the list rather than being skipped: `c, null, d` gives one child, and a null first
// item gives none even though `j` follows it.
TEST_F(MenuPanelTest, TheFactoriesTakeTheItemsUpToTheFirstNull) {
    MenuItem* a = item("a");
    MenuItem* b = item("b");
    EXPECT_EQ(MenuPanel::create()->getChildren().size(), 0u);
    EXPECT_EQ(MenuPanel::create({a, b, nullptr})->getChildren().size(), 2u);
    EXPECT_EQ(MenuPanel::create({item("c"), nullptr, item("d")})->getChildren().size(), 1u);
    std::vector<MenuItem*> items{item("e"), item("f"), item("g")};
    EXPECT_EQ(MenuPanel::createWithArray(items)->getChildren().size(), 3u);
    EXPECT_EQ(MenuPanel::createWithItems(item("h"), {item("i"), nullptr})->getChildren().size(), 2u);
    EXPECT_EQ(MenuPanel::createWithItems(nullptr, {item("j")})->getChildren().size(), 0u);
}
