// Labels: the font name mapped to a file, text rendered with FreeType, tinted and centred.
#include <string>

#include "EngineTest.h"
#include "render/Texture.h"
#include "render_GLFixture.h"
#include "scene/Label.h"
#include "scene/Sprite.h"

using namespace eng;
using rendertest::at;
using rendertest::solidImage;

namespace {

using LabelTest = testsupport::EngineTest;

TEST_F(LabelTest, GameFontNameMapsToTheBundledFont) {
    // The font comes with the built assets; without them the name could not map to it, so the test
    // is skipped rather than failed.
    if (director()->getFileUtils()->fullPathFor("Marker Felt.ttf").empty()) GTEST_SKIP() << "assets not built";
    Label* l = Label::create("sorry your hair is too short", "Marker Felt", 25);
    EXPECT_NE(l->fontFile().find("Marker Felt.ttf"), std::string::npos);
    EXPECT_EQ(l->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_GT(l->getContentSize().width, 150);
    EXPECT_GT(l->getContentSize().height, 20);
    EXPECT_LT(l->getContentSize().height, 50);
}

TEST_F(LabelTest, SizeFollowsTheTextAndSetStringRendersAgain) {
    // An unknown name must fall back to some real font file and log which one. The later checks
    // compare sizes with each other, never with fixed numbers, because they depend on that font.
    Label* l = Label::create("Hi", "No Such Font", 25);
    EXPECT_TRUE(logged("Label: font 'No Such Font' not found; using '" + l->fontFile() + "'"));
    ASSERT_FALSE(l->fontFile().empty());
    const Size one = l->getContentSize();
    l->setString("Hi there, bride");
    const Size longer = l->getContentSize();
    EXPECT_GT(longer.width, one.width * 3);
    EXPECT_EQ(longer.height, one.height);
    l->setString("two\nlines");
    EXPECT_EQ(l->getContentSize().height, one.height * 2);
    EXPECT_EQ(l->getString(), "two\nlines");
    // Strange strings still give a box and a picture.
    for (const char* s : {"", "\xff\xfe broken \xc3", "\xe2\x82\xac \xf0\x9f\x92\x8d"}) {
        l->setString(s);
        EXPECT_GE(l->getContentSize().width, 1) << s;
        EXPECT_EQ(l->getContentSize().height, one.height) << s;
    }
}

TEST_F(LabelTest, DrawsBlackTextCentredOnItsPosition) {
    // White paper over the whole 768 x 1024 screen, so that any dark pixel can come only from the
    // letters.
    Sprite* paper = Sprite::createWithTexture(Texture::createFromImage(solidImage(768, 1024, {255, 255, 255, 255})));
    paper->setPosition(384, 512);
    Label* l = Label::create("MMMMMM", "No Such Font", 40);
    l->setColor({0, 0, 0});
    paper->addChild(l);  // in the paper's space: the paper's corner is the origin
    l->setPosition(384, 512);
    runScene(paper);
    Image screen = testsupport::sharedGL().readPixels();
    const Size s = l->getContentSize();
    int dark = 0, darkOutside = 0;
    // Every second pixel each way is a quarter of the screen, so 100 dark samples stand for about
    // 400 dark pixels. The box is centred on the screen, so the direction of the rows hardly
    // matters, and the extra 1 allows for rounding.
    for (int y = 0; y < 1024; y += 2)
        for (int x = 0; x < 768; x += 2) {
            if (at(screen, x, y).r > 100) continue;
            const bool inside = std::abs(x - 384) <= s.width / 2 + 1 && std::abs(y - 512) <= s.height / 2 + 1;
            (inside ? dark : darkOutside)++;
        }
    EXPECT_GT(dark, 100);  // solid letters, not a hairline
    EXPECT_EQ(darkOutside, 0);
    // Four pixels past the right edge of the text box the paper must still be white.
    EXPECT_GT(at(screen, 384 + int(s.width / 2) + 4, 512).r, 250);
}

}  // namespace
