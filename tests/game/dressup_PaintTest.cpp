// The paint button: the dressed bride saved as an opaque "Image_Save.png" without a single
// control in the picture (read back from the file), before the design canvas is opened on it; a
// save that fails leaves no older picture behind and the canvas paints on its own paper.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "ReadOnlyFolder.h"
#include "dressup_Fixture.h"
#include "render/Image.h"

using namespace dressup;

namespace {

struct Rgb {
    int r, g, b;
};
// The pixel at a design point of a 768 x 1024 picture (top row first).
Rgb pixel(const eng::Image& img, int x, int y) {
    const uint8_t* p = img.pixel(x, 1023 - y);
    return {p[0], p[1], p[2]};
}
int distance(Rgb a, Rgb b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

// The colour type in the PNG header: 2 is RGB, no alpha channel.
int pngColourType(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    char header[26] = {};
    f.read(header, sizeof header);
    return f ? header[25] : -1;
}

}  // namespace

class PaintTest : public DressupTest {
protected:
    std::string picture() const { return writable + "/Image_Save.png"; }
    // Puts the dress on, leaves the shoe shelf open on page 2 (items, arrows, close button and
    // sparkle all about), taps paint and reads the saved picture back.
    eng::Image paintIn(int dress) {
        reopen();
        wear(Dresses, dress);
        tapItem(Shoes, 6);
        tapNode(room->paintButton);
        return eng::Image::load(picture());
    }
    // The design canvas is running and shows this picture as its background.
    void expectTheCanvasOn(const char* background) {
        EXPECT_EQ(runningClass(), "Design");
        EXPECT_NE(findPicture(background), nullptr) << background;
    }
};

TEST_F(PaintTest, ThePictureShowsTheDressedBrideAndNoneOfTheControlsAndIsSavedBeforeTheCanvasOpens) {
    // The canvas asks for its full-screen ad first thing when it is built.
    bool savedWhenTheCanvasWasBuilt = false;
    onHostCall = [&](const std::string& method) {
        struct stat st {};
        if (method == "showInterstitialAd")
            savedWhenTheCanvasWasBuilt = stat(picture().c_str(), &st) == 0 && st.st_size > 0;
    };
    boot();
    const eng::Image img = paintIn(1);
    ASSERT_EQ(img.width, 768);
    ASSERT_EQ(img.height, 1024);
    EXPECT_EQ(pngColourType(picture()), 2) << "an opaque picture";
    EXPECT_TRUE(savedWhenTheCanvasWasBuilt);
    expectTheCanvasOn("Image_Save.png");

    const eng::Image room = eng::Image::load(std::string(BRINDELLE_ASSET_DIR) + "/Dressupbg.png");
    ASSERT_EQ(room.width, 768);
    struct Point { const char* what; int x, y; };
    const Point controls[] = {
        {"paint button", 80, 800},  {"back button", 80, 940},    {"page-down arrow", 700, 100},
        {"page-up arrow", 700, 900}, {"close button", 640, 485}, {"an item", 700, 650},
        {"another item", 700, 450}, {"the shelf's edge", 750, 590}, {"the shelf's top", 696, 1000},
    };
    for (const Point& p : controls)
        EXPECT_LE(distance(pixel(img, p.x, p.y), pixel(room, p.x, p.y)), 6) << p.what << " in the picture";
    const Point bride[] = {{"skirt", 384, 250}, {"bodice", 376, 660}, {"face", 376, 800}};
    for (const Point& p : bride)
        EXPECT_GT(distance(pixel(img, p.x, p.y), pixel(room, p.x, p.y)), 30) << p.what << " missing";
}

TEST_F(PaintTest, ThePictureFollowsTheDressAndIsWrittenAfreshEachTime) {
    boot();
    const eng::Image white = paintIn(1);
    const eng::Image other = paintIn(12);
    ASSERT_FALSE(white.empty() || other.empty());
    EXPECT_GT(distance(pixel(white, 384, 250), pixel(other, 384, 250)), 30);
}

TEST_F(PaintTest, ACelebrationStillInTheAirStaysOutOfThePicture) {
    const dressup::Category all[] = {Bracelets, Dresses, Hairstyles, Necklaces, Earrings, Crowns, Flowers, Veils, Shoes};
    boot();
    eng::Image pictures[2];
    for (int celebrated = 0; celebrated < 2; ++celebrated) {
        reopen();
        for (dressup::Category c : all) {
            if (celebrated) {
                wear(c, 3);
                continue;
            }
            char name[96];  // the same outfit put on without a celebration
            std::snprintf(name, sizeof name, shelf(c).wearPattern, 3);
            room->wearLayer(c)->setTexture(name);
        }
        ASSERT_EQ(room->isPulsing(room->paintButton), celebrated == 1);
        tapNode(room->paintButton);
        pictures[celebrated] = eng::Image::load(picture());
    }
    ASSERT_EQ(pictures[0].rgba.size(), pictures[1].rgba.size());
    int differing = 0;
    for (size_t i = 0; i < pictures[0].rgba.size(); ++i) differing += std::abs(pictures[0].rgba[i] - pictures[1].rgba[i]) > 8;
    EXPECT_EQ(differing, 0);
}

TEST_F(PaintTest, ASaveThatFailsLogsAndLeavesNoOlderPictureForTheCanvas) {
    boot();
    // A folder where the picture goes: nothing can be written there.
    ASSERT_EQ(mkdir(picture().c_str(), 0755), 0);
    reopen();
    tapNode(room->paintButton);
    EXPECT_TRUE(logged("Dress-up picture not saved; the design canvas opens without it"));
    struct stat st {};
    EXPECT_NE(stat(picture().c_str(), &st), 0) << "no picture (and no stale one) for the canvas";
    expectTheCanvasOn("Background_Drawing.png");
}

// A folder that takes no writes: the picture is not saved, the earlier bride's picture cannot
// be removed either, and the canvas is told so: it paints on its own paper, not on her.
TEST_F(PaintTest, WhenNeitherTheSaveNorTheRemovalWorksTheCanvasPaintsOnItsPaper) {
    boot();
    const eng::Image earlier = paintIn(12);
    ASSERT_FALSE(earlier.empty());
    reopen();
    {
        testsupport::ReadOnlyFolder readOnly(writable);
        tapNode(room->paintButton);
    }
    EXPECT_TRUE(logged("Dress-up picture not saved; the design canvas opens without it"));
    EXPECT_FALSE(eng::Image::load(picture()).empty()) << "the earlier picture was removed after all";
    expectTheCanvasOn("Background_Drawing.png");
    EXPECT_EQ(findPicture("Image_Save.png"), nullptr) << "the canvas shows the earlier bride";
    // The next visit that saves shows its own picture again.
    paintIn(1);
    expectTheCanvasOn("Image_Save.png");
}

