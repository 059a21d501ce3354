// What the dress-up room's items do: the wear layer each kind of item changes and the shared
// number it stores, items numbered 0, the selection pulse and its scales, the sparkle's flight,
// and the celebration once all nine kinds are on.
#include <gtest/gtest.h>

#include <string>

#include "SharedState.h"
#include "dressup_Fixture.h"
#include "scene/ParticleSystem.h"

using namespace dressup;

namespace {

// Looks at direct children alone and asks for both a particle system and z order 5000, so a
// particle system at another depth, or another kind of node at 5000, is not counted.
int celebrations(eng::Node* n) {
    int count = 0;
    for (eng::Node* c : n->getChildren())
        if (auto* ps = dynamic_cast<eng::ParticleSystem*>(c); ps && c->getZOrder() == 5000) ++count;
    return count;
}

}  // namespace

TEST_F(DressupTest, EachKindOfItemPutsOnItsPictureStoresItsNumberAndSendsTheSparkleThere) {
    // pass points at the shared number the kind stores, and is null for kinds expected to store
    // none. sparkle is where the sparkle must stand right after the tap.
    struct Case {
        Category c;
        int tag;
        const char* picture;
        int* pass;
        eng::Vec2 sparkle;
    };
    // Shoes must stay last, since the loop treats cases[8] as the one that completes the set. The
    // four kinds with a shared number use different tags (12, 6, 5, 18), so a number stored in the
    // wrong place would show.
    const Case cases[] = {
        {Bracelets, 7, "bracelate_ipad (7).png", nullptr, {516, 500}},
        {Dresses, 9, "wedding_full_dress_ipad (9).png", nullptr, {384, 512}},
        {Hairstyles, 12, "wedding_full_hair12_ipad.png", &var_hair_pass, {375, 963}},
        {Necklaces, 6, "wedding_full_nacklaces6_ipad.png", &var_nackless_pass, {370, 720}},
        {Earrings, 5, "wedding_full_earring_ipad (5).png", &var_earring_pass, {433, 825}},
        {Crowns, 18, "wedding_full_crown_ipad (18).png", &var_crown_pass, {380, 928}},
        {Flowers, 21, "wedding_full_flwr_ipad (21).png", nullptr, {228, 458}},
        {Veils, 12, "wedding_full_veil_ipad (12).png", nullptr, {351, 785}},
        {Shoes, 20, "wedding_full_shoes_ipad (20).png", nullptr, {343, 15}},
    };
    openRoom();
    for (const Case& c : cases) {
        SCOPED_TRACE(shelf(c.c).name);
        // Taken before the tap, so that the three numbers not belonging to this kind can be
        // compared with their old values.
        const int hair = var_hair_pass, crown = var_crown_pass, earring = var_earring_pass, necklace = var_nackless_pass;
        tapItem(c.c, c.tag);
        EXPECT_EQ(room->wearLayer(c.c)->pictureFile(), c.picture);
        // The ninth kind completes the set: the celebration then clears every flag.
        EXPECT_TRUE(&c == &cases[8] ? room->isPulsing(room->paintButton) : room->used(c.c));
        EXPECT_TRUE(room->isPulsing(item(c.c, c.tag).top()));
        if (c.pass) { EXPECT_EQ(*c.pass, c.tag); }
        for (auto [global, before] : {std::pair{&var_hair_pass, hair}, std::pair{&var_crown_pass, crown},
                                      std::pair{&var_earring_pass, earring}, std::pair{&var_nackless_pass, necklace}})
            if (global != c.pass) { EXPECT_EQ(*global, before) << "an item stores only its own number"; }
        // The sparkle is there at once, still there after 0.9 seconds and away at 1.1, which
        // brackets its one-second stay without testing the exact frame.
        EXPECT_EQ(at(room->sparkleSystem()), c.sparkle);
        seconds(0.9);
        EXPECT_EQ(at(room->sparkleSystem()), c.sparkle);
        seconds(0.2);
        EXPECT_EQ(at(room->sparkleSystem()), eng::Vec2(5000, 6000)) << "off again after a second";
        tapNode(room->closeButton);
    }
}

// Item 0 is a real picture but not a choice: it changes the layer and the stored number without
// setting the kind's flag.
TEST_F(DressupTest, ItemsNumberedZeroChangeThePictureButNeitherPulseNorCount) {
    struct Case { Category c; const char* picture; int* pass; };
    const Case cases[] = {
        {Bracelets, "bracelate_ipad (0).png", nullptr},
        {Necklaces, "wedding_full_nacklaces0_ipad.png", &var_nackless_pass},
        {Earrings, "wedding_full_earring_ipad (0).png", &var_earring_pass},
        {Crowns, "wedding_full_crown_ipad (0).png", &var_crown_pass},
        {Flowers, "wedding_full_flwr_ipad (0).png", nullptr},
        {Veils, "wedding_full_veil_ipad (0).png", nullptr},
    };
    openRoom();
    for (const Case& c : cases) {
        SCOPED_TRACE(shelf(c.c).name);
        tapItem(c.c, 0);
        EXPECT_EQ(room->wearLayer(c.c)->pictureFile(), c.picture);
        // Checked on the first tap of the kind, before item 2 sets the flag; afterwards it stays
        // set, as the last check in the loop shows.
        EXPECT_FALSE(room->used(c.c));
        EXPECT_FALSE(room->isPulsing(item(c.c, 0).top()));
        if (c.pass) { EXPECT_EQ(*c.pass, 0); }
        // A chosen item pulses until item 0 takes the choice away again.
        tapItem(c.c, 2);
        EXPECT_TRUE(room->isPulsing(item(c.c, 2).top()));
        tapItem(c.c, 0);
        EXPECT_FALSE(room->isPulsing(item(c.c, 2).top()));
        EXPECT_TRUE(room->used(c.c)) << "the earlier choice still counts";
        tapNode(room->closeButton);
    }
}

// The pulse runs between the game's two scales whatever scale the item was built with (the
// hairstyles grow from their 0.8 to pulse between 0.9 and 1), and a stop puts that build scale back.
TEST_F(DressupTest, TheSelectionPulseRunsBetweenItsScalesAndAStopRestoresTheBuildScale) {
    // other is a second item of the same kind, tapped later to move the selection and so stop the
    // first one's pulse.
    struct Case { Category c; int tag, other; float low, high; };
    const Case cases[] = {
        {Bracelets, 1, 2, 0.7f, 0.8f},
        {Hairstyles, 1, 2, 0.9f, 1.0f},
        {Necklaces, 1, 2, 0.9f, 1.0f},
        {Dresses, 1, 2, 0.9f, 1.0f},
    };
    openRoom();
    // Matches cases by index. The build scale can lie below the pulse (hairstyles, 0.8 against 0.9
    // to 1), at its low end (necklaces, 0.9) or at its high end (bracelets and dresses), so
    // neither end could serve as the scale to restore.
    const eng::Vec2 built[] = {{0.8f, 0.8f}, {0.8f, 0.8f}, {0.9f, 0.9f}, {1, 1}};
    for (size_t k = 0; k < std::size(cases); ++k) {
        const Case& c = cases[k];
        SCOPED_TRACE(shelf(c.c).name);
        eng::MenuItemSprite* first = item(c.c, c.tag).top();
        EXPECT_NEAR(first->getScaleX(), built[k].x, 1e-5);
        EXPECT_NEAR(first->getScaleY(), built[k].y, 1e-5);
        tapItem(c.c, c.tag);
        // Half a second takes the item to the low scale and the next half to the high one, so a
        // full pulse lasts a second.
        seconds(0.5);
        EXPECT_NEAR(first->getScaleX(), c.low, 0.01);
        EXPECT_NEAR(first->getScaleY(), c.low, 0.01);
        seconds(0.5);
        EXPECT_NEAR(first->getScaleX(), c.high, 0.01);
        EXPECT_NEAR(first->getScaleY(), c.high, 0.01);
        tapItem(c.c, c.tag);  // again: still one loop
        // A second action on the same item would fight the first over the scale, so tapping the
        // chosen item again must leave one running.
        EXPECT_EQ(first->numberOfRunningActions(), 1);
        tapItem(c.c, c.other);
        EXPECT_FALSE(room->isPulsing(first));
        // Compared almost exactly, unlike the 0.01 allowed during the pulse: a stop has to set the
        // build scale back, not leave the item near it.
        EXPECT_FLOAT_EQ(first->getScaleX(), built[k].x);
        EXPECT_FLOAT_EQ(first->getScaleY(), built[k].y);
        tapNode(room->closeButton);
        EXPECT_TRUE(room->isPulsing(item(c.c, c.other).top())) << "closing the shelf leaves the choice pulsing";
    }
}

// The hairstyle is tapped 0.6 seconds after the dress. At 1.2 the dress's second is over but the
// hairstyle's has run for 0.6, so the sparkle must stay; at 1.7 it has had 1.1 and is away.
TEST_F(DressupTest, ANewTapSendsTheSparkleOnAtOnceAndItsOwnSecondCounts) {
    openRoom();
    tapItem(Dresses, 3);
    seconds(0.6);
    tapNode(room->closeButton);
    tapItem(Hairstyles, 4);
    EXPECT_EQ(at(room->sparkleSystem()), eng::Vec2(375, 963));
    seconds(0.6);  // past the dress's second: its flight home no longer runs
    EXPECT_EQ(at(room->sparkleSystem()), eng::Vec2(375, 963));
    seconds(0.5);
    EXPECT_EQ(at(room->sparkleSystem()), eng::Vec2(5000, 6000));
    // Nothing is left running, so no leftover flight can move the sparkle later.
    EXPECT_EQ(room->sparkleSystem()->numberOfRunningActions(), 0);
}

TEST_F(DressupTest, AllNineKindsCelebrateOnceThenTheFlagsStartAgain) {
    openRoom();
    const Category all[] = {Bracelets, Dresses, Hairstyles, Necklaces, Earrings, Crowns, Flowers, Veils, Shoes};
    for (Category c : all) {
        // Checked before each item goes on, so a celebration that comes too early is reported with
        // the kind about to be worn.
        EXPECT_EQ(celebrations(room), 0) << shelf(c).name;
        // All the others wear item 2, so after the loop eight kinds count and the veil is the one
        // missing, although its layer has a picture.
        wear(c, c == Veils ? 0 : 2);  // a veil numbered 0 does not count
    }
    EXPECT_FALSE(room->isPulsing(room->paintButton));
    // A counted veil completes the nine and sets off the celebration, although it is not the last
    // kind in the list.
    wear(Veils, 1);
    EXPECT_EQ(celebrations(room), 1);
    EXPECT_TRUE(room->isPulsing(room->paintButton));
    // The flags are cleared as part of the celebration, so all nine kinds have to be worn again
    // before another.
    for (Category c : all) EXPECT_FALSE(room->used(c));
    const int found = celebrations(room);
    eng::Node* burst = nullptr;
    for (eng::Node* n : room->getChildren())
        if (n->getZOrder() == 5000) burst = n;
    // An ASSERT, because the position of the burst is read next.
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(at(burst), eng::Vec2(384, 512));
    EXPECT_EQ(found, 1);
    seconds(0.5);  // the pulse began a frame ago, with the close button's tap
    // The button pulses between 0.9 and 1 with the same half-second steps as the chosen items.
    EXPECT_NEAR(room->paintButton->getScaleX(), 0.9f, 0.01);
    seconds(0.5);
    EXPECT_NEAR(room->paintButton->getScaleX(), 1.0f, 0.01);
    wear(Dresses, 4);
    // The count of 1 is the first burst, still a child of the room; a flag left set would have let
    // this dress add a second.
    EXPECT_EQ(celebrations(room), 1) << "one kind again is not all nine";
    // The button goes on with the pulse it had and gains no second one.
    EXPECT_EQ(room->paintButton->numberOfRunningActions(), 1);
}
