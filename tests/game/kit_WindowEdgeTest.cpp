// Pictures that the scenes put against the window's edges are drawn to show whole there: the
// drawn part of each (its picture's kept rectangle, from the art's manifest) lies inside the
// window, at every page of the shelves that show them.
#include <gtest/gtest.h>

#include <string>

#include "makeup_Fixture.h"
#include "render/PictureManifest.h"
#include "scene/Node.h"
#include "scene/NodeWalk.h"
#include "spa_Fixture.h"

namespace {

// The kept rectangle grows by one transparent pixel on each side that was cut.
constexpr float kTrimMargin = 1.5f;

const eng::PictureManifest& manifest() {
    static const eng::PictureManifest m = eng::PictureManifest::load(std::string(BRINDELLE_ASSET_DIR) + "/manifest.tsv");
    return m;
}

bool shown(eng::Node* n) {
    for (; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

// Every shown sprite of the running scene whose picture starts with `prefix`: its drawn part
// lies inside the window. Returns how many were looked at.
int expectWholeInsideWindow(const std::string& prefix) {
    int seen = 0;
    eng::walkInDrawOrder(eng::Director::getInstance()->getRunningScene(), [&](eng::Node* n, const eng::Affine& world) {
        const std::string picture = n->pictureFile();
        if (picture.rfind(prefix, 0) != 0 || std::string(n->engineClass()) != "Sprite" || !shown(n)) return;
        const eng::Rect box = eng::worldBox(n, world);
        if (box.midX() > 5000 || box.midY() > 5000) return;  // parked
        const eng::PictureRecord* record = manifest().find(picture);
        ASSERT_NE(record, nullptr) << picture;
        const eng::PictureTrim& t = record->trim;
        if (!t.valid()) return;
        const float sx = box.size.width / float(t.fullW), sy = box.size.height / float(t.fullH);
        const float left = box.minX() + float(t.x) * sx, right = left + float(t.w) * sx;
        const float top = box.maxY() - float(t.y) * sy, bottom = top - float(t.h) * sy;
        ++seen;
        EXPECT_GE(left, -kTrimMargin) << picture << " at " << box.midX() << ", " << box.midY();
        EXPECT_LE(right, 768 + kTrimMargin) << picture << " at " << box.midX() << ", " << box.midY();
        EXPECT_GE(bottom, -kTrimMargin) << picture << " at " << box.midX() << ", " << box.midY();
        EXPECT_LE(top, 1024 + kTrimMargin) << picture << " at " << box.midX() << ", " << box.midY();
    });
    return seen;
}

}  // namespace

class MakeupWindowEdge : public MakeupTest {};

TEST_F(MakeupWindowEdge, EveryAccessorySwatchOnEveryPageOfItsShelfShowsWhole) {
    using namespace makeup;
    struct Case { Category category; const char* prefix; };
    const Case cases[] = {
        {Earrings, "wedding_side_earring_ipad ("},
        {Hair, "wedding_side_hair_ipad ("},
        {Necklace, "wedding_side_nacklaces_ipad ("},
        {Crown, "crown_ipad ("},
    };
    openTable();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prefix);
        openShelf(c.category);
        int seen = 0;
        for (int page = 1; page <= shelf(c.category).pages; ++page) {
            while (table->shelfPage() < page) tapNode(table->shelfNext);
            seconds(0.5);
            seen += expectWholeInsideWindow(c.prefix);
        }
        EXPECT_EQ(seen, shelf(c.category).reachable());
        tapNode(table->closeButton);
    }
}

class SpaWindowEdge : public SpaTest {};

TEST_F(SpaWindowEdge, TheShelfItemsOfEveryPageShowWhole) {
    openSpa();
    int seen = 0;
    for (int page = 1; page <= 3; ++page) {
        turnTo(page);
        seconds(0.5);
        for (const char* picture : {"wrinkle_cleaner.png", "steam.png", "cucumber2_dish.png", "pimple_remover.png",
                                    "eyebrow_cutter.png", "green_cream_box.png", "blue_cream_box.png",
                                    "foundation.png", "red_cream.png"})
            seen += expectWholeInsideWindow(picture);
    }
    EXPECT_GE(seen, 9);
}

class SelectionWindowEdge : public testsupport::GameTest {};

// The arrows of both selection screens are next.png (the previous one flipped).
TEST_F(SelectionWindowEdge, TheSelectionScreensArrowsShowWholeWhereTheyAreBuilt) {
    boot();
    for (const char* scene : {"girl1_selection", "char_selection"}) {
        SCOPED_TRACE(scene);
        open(scene);
        EXPECT_GE(expectWholeInsideWindow("next.png"), 1);
    }
}
