// The splash screen, the main menu and its settings panel.
#include <gtest/gtest.h>

#include <algorithm>

#include "GameTest.h"
#include "HelloWorld.h"
#include "render/Image.h"
#include "scene/MenuItem.h"

using testsupport::GameTest;
using eng::MenuItemSprite;

// Follows the player from the splash into the main menu and through its settings panel, sharing
// and play button. The tests tap by position or by item tag, let simulated time pass, then read
// the running class, the logs and the node states. Timing matters throughout: panel items are
// disabled while they slide and answer only after a delay, so the tests check on both sides of it.
// The share and context tests also compare pixels read back from the graphics context.
class SplashTest : public GameTest {};

TEST_F(SplashTest, PlayStartsTheLoopingMusicAndOpensTheMenu) {
    boot();
    EXPECT_EQ(hostMethods().back(), "hideMore");
    tap(100, 600);  // outside the play button: only the point is logged
    EXPECT_TRUE(logged("ccp(POSX*100,POSY*600)"));
    EXPECT_EQ(runningClass(), "SplashActivity");
    tap(398, 177);
    frames(1);
    EXPECT_TRUE(logged("method called"));
    EXPECT_EQ(runningClass(), "HelloWorld");
    auto calls = audioCalls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "playMusic bgsound.mp3 loop"), calls.end());
}

TEST_F(SplashTest, BackKeyOnSplashAndMenuAsksForTheActivityAndStays) {
    boot();
    for (const char* scene : {"SplashActivity", "HelloWorld"}) {
        open(scene);
        // Both scenes log the same lines, so the second round would pass on the first one's output
        // without this.
        eng::logcapture::clear();
        brindelle_back_key();
        frames(1);
        EXPECT_TRUE(logged("Open Web View......")) << scene;
        EXPECT_TRUE(logged("Back Key Click")) << scene;
        EXPECT_EQ(hostMethods().back(), "getInstance");
        EXPECT_EQ(runningClass(), scene);
    }
}

class MainMenuTest : public GameTest {
protected:
    // The two globals get values the menu does not leave behind, and they get them before it
    // opens, because building the menu is what resets them.
    void SetUp() override {
        GameTest::SetUp();
        var_lipstick_r = 200;
        var_crown_pass = 7;
        boot();
        open("HelloWorld");
    }
    HelloWorld* menu() { return dynamic_cast<HelloWorld*>(runningLayer()); }
    // The items are grandchildren of the layer, each inside a menu node. The search runs anew on
    // each call, so it follows scene changes; it gives null when no item has the tag.
    MenuItemSprite* item(int tag) {
        for (eng::Node* n : runningLayer()->getChildren())
            for (eng::Node* c : n->getChildren())
                if (c->getTag() == tag) return dynamic_cast<MenuItemSprite*>(c);
        return nullptr;
    }
    void tapItem(int tag) { tapNode(item(tag)); }
};

TEST_F(MainMenuTest, BuildResetsTheCarryOverAndShowsThePromotion) {
    EXPECT_EQ(var_lipstick_r, 0);
    // The crown goes back to 1 and not to 0, unlike the lipstick channel.
    EXPECT_EQ(var_crown_pass, 1);
    auto methods = hostMethods();
    ASSERT_GE(methods.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(methods.end() - 3, methods.end()),
              (std::vector<std::string>{"sendScreen", "showMore", "mainScreenTrue"}));
    EXPECT_EQ(director()->getHostCalls()->log()[methods.size() - 3].args,
              std::vector<std::string>{"Brindelle_MainScreen"});
    EXPECT_NEAR(centreOf(item(HelloWorld::kSettingsTag)).x, 70, 0.5);
    EXPECT_NEAR(centreOf(item(HelloWorld::kSettingsTag)).y, 785, 0.5);
}

TEST_F(MainMenuTest, PanelFansOutAndItsItemsWaitOneSecond) {
    MenuItemSprite* sound = item(HelloWorld::kSoundTag);
    MenuItemSprite* settingsButton = item(HelloWorld::kSettingsTag);
    tapItem(HelloWorld::kSettingsTag);
    EXPECT_FALSE(sound->isEnabled());
    seconds(0.5);
    tapNode(sound);  // still sliding and disabled: nothing happens
    EXPECT_EQ(music, 1);
    // Completes the full second after the tap, when the items become enabled.
    seconds(0.5);
    EXPECT_TRUE(sound->isEnabled());
    const float h = sound->boundingBox().size.height;
    MenuItemSprite* fanned[] = {sound, item(HelloWorld::kShareTag), item(HelloWorld::kThirdTag)};
    for (int i = 1; i <= 3; ++i) {
        // Item i hangs i steps below the settings button, a step being the item's height plus 15:
        // at a height of 70 the three lie 85, 170 and 255 lower.
        EXPECT_NEAR(fanned[i - 1]->getPositionY(), settingsButton->getPositionY() - float(i) * (h + 15), 0.01) << i;
        EXPECT_FLOAT_EQ(fanned[i - 1]->getPositionX(), settingsButton->getPositionX());
    }
    tapNode(sound);
    EXPECT_EQ(music, 0);
    EXPECT_EQ(sound->getNormalImage()->pictureFile(), "innersoundoff.png");
    // Sound off is a volume of zero; the track itself goes on.
    EXPECT_EQ(audioCalls().back(), "musicVolume 0.00");
}

TEST_F(MainMenuTest, ASecondQuickTapClosesFromWhereverTheItemsAre) {
    MenuItemSprite* share = item(HelloWorld::kShareTag);
    tapItem(HelloWorld::kSettingsTag);
    // Short of the full second, so the items are still moving and still disabled.
    seconds(0.3);
    const float midway = share->getPositionY();
    tapItem(HelloWorld::kSettingsTag);
    frames(1);
    // A jump to the open position before sliding back would move the item much further than this
    // in one frame.
    EXPECT_LT(std::abs(share->getPositionY() - midway), 20) << "it slides back from where it was";
    // The first tap's enable was due 1.0 s after it. With the 0.3 s already gone, this wait ends
    // past 1.5 s, so an enable that was not cancelled would have shown.
    seconds(1.2);  // the enable that the first tap scheduled was cancelled
    EXPECT_FALSE(share->isEnabled());
    EXPECT_FLOAT_EQ(share->getPositionY(), 515);
}

TEST_F(MainMenuTest, SoundItemChangesTheVolumeNotThePause) {
    tapItem(HelloWorld::kSettingsTag);
    seconds(1.0);
    tapItem(HelloWorld::kSoundTag);
    tapItem(HelloWorld::kSoundTag);
    EXPECT_EQ(music, 1);
    auto calls = audioCalls();
    // A pause here would get mixed up with the one used for background and foreground, so the item
    // may only set the volume.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "pauseMusic"), 0);
    EXPECT_EQ(calls.back(), "musicVolume 1.00");
    // Each tap stops the click it started before.
    EXPECT_NE(std::find(calls.begin(), calls.end(), "stopEffect 2"), calls.end());
}

TEST_F(MainMenuTest, SharePicturesTheMenuWithoutThePanelBeforeTheShareSheet) {
    tapItem(HelloWorld::kSettingsTag);
    seconds(1.0);
    const std::string file = writable + "/Image_Save.png";
    bool fileExistedAtShare = false;
    // The check runs inside the host call, because only there can it show that the picture was
    // written before the share sheet was asked for; afterwards the file would exist in either
    // order.
    onHostCall = [&](const std::string& method) {
        if (method == "SaveImageAndroidJNI") fileExistedAtShare = eng::FileUtils::exists(file);
    };
    // A stale picture from an earlier share must not count.
    std::remove(file.c_str());
    tapItem(HelloWorld::kShareTag);
    EXPECT_TRUE(fileExistedAtShare);
    EXPECT_TRUE(logged("Image Captured Successfully"));
    auto calls = director()->getHostCalls()->log();
    EXPECT_EQ(calls.back().method, "SaveImageAndroidJNI");
    EXPECT_EQ(calls.back().args, std::vector<std::string>{"Image_Save.png"});
    // The promotion is hidden just before the share call.
    EXPECT_EQ(calls[calls.size() - 2].method, "hideMore");

    eng::Image picture = eng::Image::load(file);
    ASSERT_EQ(picture.width, 768);
    ASSERT_EQ(picture.height, 1024);
    // The picture is upright and shows the menu's background; the play button and the panel
    // are hidden while it is taken.
    eng::Image screen = testsupport::sharedGL().readPixels();
    // Adds the red, green and blue differences and ignores alpha. Rows count from the top while
    // the design's y counts from the bottom, so a button at y 55 is looked up in row 969.
    auto diff = [&](int x, int y) {
        const uint8_t* a = picture.pixel(x, y);
        const uint8_t* b = screen.pixel(x, y);
        return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
    };
    // The screen has the button again and the saved picture does not, so here a large difference
    // is the pass.
    EXPECT_GT(diff(94, 1024 - 55), 30) << "the play button is not in the picture";
    EXPECT_LT(diff(600, 100), 30) << "background";
    EXPECT_GT(diff(70, 1024 - 785), 30) << "the settings button is not in the picture";

    // The panel is back and its items answer after 2.0 s.
    EXPECT_TRUE(item(HelloWorld::kSoundTag)->isVisible());
    // 1.9 s and then 0.2 s more lie on either side of the 2.0 s delay.
    seconds(1.9);
    EXPECT_FALSE(item(HelloWorld::kSoundTag)->isEnabled());
    seconds(0.2);
    EXPECT_TRUE(item(HelloWorld::kSoundTag)->isEnabled());
}

// The share empties the texture cache while the menu's sprites keep their pictures; a real
// context loss afterwards must bring every one of them back, not only what the cache holds.
TEST_F(MainMenuTest, AfterAShareARealContextLossBringsBackEveryPicture) {
    frames(1);
    // Taken before the panel is touched, as the reference for the picture after the context loss.
    const eng::Image before = testsupport::sharedGL().readPixels();
    tapItem(HelloWorld::kSettingsTag);
    seconds(1.0);
    tapItem(HelloWorld::kSettingsTag);
    seconds(1.0);
    tapItem(HelloWorld::kShareTag);
    seconds(2.5);
    ASSERT_TRUE(testsupport::sharedGL().recreateContext());
    brindelle_surface_ready(768, 1024);
    frames(1);
    const eng::Image after = testsupport::sharedGL().readPixels();
    int differ = 0;
    for (int y = 0; y < 1024; y += 16)
        for (int x = 0; x < 768; x += 16) {
            const uint8_t* a = before.pixel(x, y);
            const uint8_t* b = after.pixel(x, y);
            // The sum is formed before the comparison, so a point adds 1 when it differs by more
            // than 30 and otherwise 0.
            differ += std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > 30;
        }
    // The grid has 48 columns and 64 rows, 3072 points; a fiftieth is 61 in whole numbers, so up
    // to 60 may differ.
    EXPECT_LT(differ, 48 * 64 / 50) << "the menu looks as it did before the share";
}

TEST_F(MainMenuTest, AHostWithoutPromotionOrAnalyticsStillPlays) {
    // SetUp has already launched with a full host. The game is shut down so that the next launch
    // meets the reduced one.
    brindelle_shutdown();
    withheld = {"showMore", "hideMore", "mainScreenTrue", "mainScreenFalse", "sendScreen", "getInstance"};
    boot();
    tap(398, 177);
    frames(1);
    EXPECT_EQ(runningClass(), "HelloWorld");
    // A missing host method costs a log line, not the launch.
    EXPECT_TRUE(logged("GoogleAnalytics: the host has no method sendScreen"));
    tapItem(HelloWorld::kSettingsTag);
    seconds(1.0);
    EXPECT_TRUE(item(HelloWorld::kSoundTag)->isEnabled());
}

TEST_F(MainMenuTest, PlayOpensCharacterSelectionThroughTheSceneTable) {
    tap(94, 55);
    EXPECT_TRUE(logged("start button touch"));
    frames(1);
    EXPECT_EQ(runningClass(), "char_selection");
}
