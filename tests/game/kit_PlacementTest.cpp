// Every picture a scene builds sits where the art generator drew it to sit: the manifest
// records the design point and scale of each placed picture, and each scene of the scene table
// is built and held to it. A picture a scene shows somewhere else on purpose is listed below
// with its reason.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "GameTest.h"
#include "SceneTable.h"
#include "scene/NodeWalk.h"

using testsupport::GameTest;

namespace {

struct Placed {
    int w = 0, h = 0;
    double x = 0, y = 0, scale = 1;
};

std::map<std::string, Placed> placements() {
    std::map<std::string, Placed> out;
    std::ifstream f(std::string(BRINDELLE_ASSET_DIR) + "/manifest.tsv");
    std::string line;
    while (std::getline(f, line)) {
        std::istringstream s(line);
        std::string name, group;
        Placed p;
        std::getline(s, name, '\t');
        s >> p.w >> p.h >> group;
        if (s >> p.x >> p.y >> p.scale) out[name] = p;
    }
    return out;
}

// (scene, picture): shown elsewhere than drawn, by the game's own layout.
const std::set<std::pair<std::string, std::string>> kElsewhereOnPurpose = {
    // The salon's extra back layers show R2's and L2's short big-rolled pictures a little off
    // the sections' own places, behind the head.
    {"new_hair_sallon", "bigrollhair4_ipad.png"},
    {"new_hair_sallon", "left_bigrollhair11_ipad.png"},
    // The pour animation waits off-screen at (3000, 3000) with the body's picture until a pour.
    {"new_hair_sallon", "body_hairspa_ipad.png"},
    // The makeup table shows the eye line twice: the base at (385, 569) where it was drawn, and
    // the eyeliner layer that carries the colour 4 points higher, at (385, 573).
    {"weddingmakeup", "eyeline_ipad.png"},
    // One shelf picture for two scenes: drawn for the makeup table at (383, 45), the salon puts it
    // at (384, 65).
    {"new_hair_sallon", "myshelf.png"},
    // One picture of eye whites for the makeup table and the spa, drawn where the makeup table
    // puts it; the spa's close-up puts it lower, and its eyes are drawn to match.
    {"facial_spa", "eye_back_ipad.png"},
    // The dress-up room shows the blush twice, A where it was drawn at (375, 810) and B (never
    // shown, only tinted) at (375, 815); and the eyeshadow four times, the first where it was
    // drawn at (375, 835), the other three 2 points lower.
    {"dressup_girl1", "Wedding_makeup_full_eyebrow_ipad (11).png"},
    {"dressup_girl1", "newdresseyeshadow.png"},
};

}  // namespace

class PlacementTest : public GameTest {};

TEST_F(PlacementTest, EverySpriteAScenesBuildsSitsWhereItsPictureWasDrawn) {
    const auto placed = placements();
    ASSERT_GT(placed.size(), 300u) << "the manifest records placements";
    boot();
    int checked = 0;  // pictures drawn around their own centre have no placement to hold
    for (const scenetable::Entry& e : scenetable::entries()) {
        if (!e.factory) continue;
        SCOPED_TRACE(e.className);
        open(e.className);
        eng::walkInDrawOrder(director()->getRunningScene(), [&](eng::Node* n, const eng::Affine& world) {
            auto it = placed.find(n->pictureFile());
            if (it == placed.end() || std::string(n->engineClass()) != "Sprite") return;
            if (kElsewhereOnPurpose.count({e.className, n->pictureFile()})) return;
            const eng::Rect box = eng::worldBox(n, world);
            if (box.midX() > 5000 || box.midY() > 5000) return;  // parked
            const Placed& p = it->second;
            ++checked;
            EXPECT_NEAR(box.midX(), p.x, 0.5) << n->pictureFile();
            EXPECT_NEAR(box.midY(), p.y, 0.5) << n->pictureFile();
            EXPECT_NEAR(box.size.width, p.w * p.scale, 0.5) << n->pictureFile();
            EXPECT_NEAR(box.size.height, p.h * p.scale, 0.5) << n->pictureFile();
        });
    }
    EXPECT_GT(checked, 20);
}
