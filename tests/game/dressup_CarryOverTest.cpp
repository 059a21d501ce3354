// The made-up face rebuilt in the dress-up room: from shared values set directly (a table of
// the rules, channel by channel and flag by flag), and from a real visit to the makeup table
// through its next button.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "SharedState.h"
#include "dressup_Fixture.h"
#include "makeup_Fixture.h"

using eng::Color3B;

namespace {

// Writes a category's shared colour and its flag straight into the shared state, so a case can set
// up any combination without visiting the makeup table. The default flag of 2 lets a colour show,
// while the cases below pass 1 for "none" or 0 where the flag itself is under test.
void set(const char* category, Color3B c, int flag = 2) {
    const ColourCategory* cc = colourCategory(category);
    *cc->r = c.r;
    *cc->g = c.g;
    *cc->b = c.b;
    // Not every category has a flag, so the pointer is tested before it is written through.
    if (cc->none) *cc->none = flag;
}
// Changes the three channels and leaves any flag as it was, for categories whose cases turn on the
// colour alone or on a separate switch such as chk_eyelash.
void setChannels(const char* category, int r, int g, int b) {
    const ColourCategory* cc = colourCategory(category);
    *cc->r = r;
    *cc->g = g;
    *cc->b = b;
}

// The tint both lip sprites carry when no lipstick or glitter counts; finding it on a sprite means
// the stored colour was not applied.
const Color3B kPink{255, 160, 160};

struct Look {
    bool shown;
    Color3B tint;
};
// Both checks are non-fatal, so one wrong sprite still lets the rest of the face be compared; the
// label tells which sprite failed.
void expectLook(eng::Sprite* s, Look look, const char* what) {
    EXPECT_EQ(s->isVisible(), look.shown) << what;
    EXPECT_EQ(s->getColor(), look.tint) << what;
}

}  // namespace

TEST_F(DressupTest, TheFaceIsRebuiltFromTheSharedMakeupByItsRules) {
    using Room = dressup_girl1;
    // The set-up takes no room because it runs before the room is opened and can reach only shared
    // values; the check receives the room built from them.
    struct Case {
        const char* name;
        std::function<void()> setUp;
        std::function<void(Room*)> check;
    };
    const Case cases[] = {
        {"nothing chosen", [] {},
         [](Room* r) {
             // With no choice made, the iris, brows, lips, liner and lashes still show in their
             // plain tints, while glitter, blush and shadows stay hidden.
             expectLook(r->iris, {true, {198, 226, 255}}, "iris");
             expectLook(r->eyebrows, {true, {2, 2, 2}}, "brows");
             expectLook(r->lips, {true, kPink}, "lips");
             expectLook(r->glitterLips, {false, kPink}, "glitter");
             expectLook(r->eyeliner, {true, {3, 3, 3}}, "liner");
             EXPECT_FALSE(r->blushA->isVisible() || r->blushB->isVisible());
             for (eng::Sprite* s : {r->shadow1, r->shadow2, r->shadow3, r->shadow4}) EXPECT_FALSE(s->isVisible());
             EXPECT_EQ(r->shadow1->getColor(), Color3B(0, 0, 0));
             expectLook(r->eyelashes, {true, {0, 0, 0}}, "lashes");
             // Plain lips sit at order 3; a lipstick that counts lifts them to 10, so the order
             // also reveals which branch was taken.
             EXPECT_EQ(r->lips->getZOrder(), 3);
         }},
        {"lipstick (200, 50, 80)", [] { set("lipstick", {200, 50, 80}); },
         [](Room* r) {
             expectLook(r->lips, {true, {200, 50, 80}}, "lips");
             EXPECT_EQ(r->lips->getZOrder(), 10);
             EXPECT_FALSE(r->glitterLips->isVisible());
         }},
        {"lipstick (128, 1, 1) counts", [] { set("lipstick", {128, 1, 1}); },
         [](Room* r) { expectLook(r->lips, {true, {128, 1, 1}}, "lips"); }},
        {"lipstick (128, 0, 0) has a channel at 0", [] { set("lipstick", {128, 0, 0}); },
         [](Room* r) {
             // A colour counts when none of its channels is 0: (128, 1, 1) above is used as it
             // stands, but (128, 0, 0) is treated as no colour and the lips keep both their plain
             // tint and their order.
             expectLook(r->lips, {true, kPink}, "lips");
             EXPECT_EQ(r->lips->getZOrder(), 3);
         }},
        {"lipstick and glitter both set: the lipstick", [] {
             set("lipstick", {200, 50, 80});
             set("starlipstick", {20, 200, 20});
         },
         [](Room* r) {
             // The lipstick wins even though the glitter has a valid colour and flag; the glitter
             // sprite is left hidden, untinted and at order 0.
             expectLook(r->lips, {true, {200, 50, 80}}, "lips");
             expectLook(r->glitterLips, {false, kPink}, "glitter");
             EXPECT_EQ(r->glitterLips->getZOrder(), 0);
         }},
        {"nolipstick 1 with a colour", [] { set("lipstick", {200, 50, 80}, 1); },
         [](Room* r) {
             // The flag overrides the stored colour: (200, 50, 80) is still in the shared state,
             // yet the lips look as if nothing had been chosen.
             expectLook(r->lips, {true, kPink}, "lips");
             expectLook(r->glitterLips, {false, kPink}, "glitter");
             EXPECT_EQ(r->lips->getZOrder(), 3);
         }},
        {"glitter alone", [] { set("starlipstick", {255, 105, 180}); },
         [](Room* r) {
             // Glitter replaces the plain lips rather than covering them, so exactly one of the
             // two lip sprites is visible.
             expectLook(r->glitterLips, {true, {255, 105, 180}}, "glitter");
             EXPECT_EQ(r->glitterLips->getZOrder(), 10);
             EXPECT_FALSE(r->lips->isVisible());
         }},
        {"nostarlipstick 1", [] { set("starlipstick", {255, 105, 180}, 1); },
         [](Room* r) {
             expectLook(r->glitterLips, {false, kPink}, "glitter");
             expectLook(r->lips, {true, kPink}, "lips");
         }},
        {"eye colour", [] { setChannels("eye", 100, 158, 200); },
         [](Room* r) { expectLook(r->iris, {true, {100, 158, 200}}, "iris"); }},
        {"eyebrows: colour, and none chosen last", [] { set("eyebrow", {139, 69, 19}); },
         [](Room* r) { expectLook(r->eyebrows, {true, {139, 69, 19}}, "brows"); }},
        {"noeyebrow 1", [] { set("eyebrow", {139, 69, 19}, 1); },
         [](Room* r) { expectLook(r->eyebrows, {true, {2, 2, 2}}, "brows"); }},
        {"eyeliner", [] { set("eyeliner", {105, 187, 235}); },
         [](Room* r) { expectLook(r->eyeliner, {true, {105, 187, 235}}, "liner"); }},
        {"noeyeliner 1 hides it", [] { set("eyeliner", {105, 187, 235}, 1); },
         [](Room* r) { EXPECT_FALSE(r->eyeliner->isVisible()); }},
        {"blush with flag 2", [] { set("blush", {139, 71, 137}); },
         [](Room* r) {
             expectLook(r->blushA, {true, {139, 71, 137}}, "blush A");
             // The second blush sprite takes the tint too but stays hidden, so its colour alone
             // does not tell whether it is worn.
             expectLook(r->blushB, {false, {139, 71, 137}}, "blush B");
         }},
        {"noblush 1", [] { set("blush", {139, 71, 137}, 1); },
         [](Room* r) { EXPECT_FALSE(r->blushA->isVisible()); }},
        {"blush flag 0", [] { set("blush", {139, 71, 137}, 0); },
         [](Room* r) { EXPECT_FALSE(r->blushA->isVisible()); }},
        {"eyeshadow", [] { set("eyeshadow", {221, 160, 221}); },
         [](Room* r) {
             // One stored colour tints all four shadow sprites, and the first is the one shown.
             expectLook(r->shadow1, {true, {221, 160, 221}}, "shadow 1");
             for (eng::Sprite* s : {r->shadow2, r->shadow3, r->shadow4}) expectLook(s, {false, {221, 160, 221}}, "shadow");
         }},
        {"noeyeshadow 1", [] { set("eyeshadow", {221, 160, 221}, 1); },
         [](Room* r) {
             for (eng::Sprite* s : {r->shadow1, r->shadow2, r->shadow3, r->shadow4}) EXPECT_FALSE(s->isVisible());
         }},
        {"lashes chosen", [] {
             setChannels("eyelash", 56, 142, 142);
             chk_eyelash = 1;
         },
         [](Room* r) { expectLook(r->eyelashes, {true, {56, 142, 142}}, "lashes"); }},
        {"chk_eyelash 0 keeps them black", [] {
             // This switch runs opposite to the "no" flags: 1 applies the stored colour and 0
             // ignores it. The case after this one shows that 1 without a colour also leaves the
             // lashes black.
             setChannels("eyelash", 56, 142, 142);
             chk_eyelash = 0;
         },
         [](Room* r) { expectLook(r->eyelashes, {true, {0, 0, 0}}, "lashes"); }},
        {"chk_eyelash 1 without a colour", [] { chk_eyelash = 1; },
         [](Room* r) { expectLook(r->eyelashes, {true, {0, 0, 0}}, "lashes"); }},
    };
    boot();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The reset must come before the set-up, or it would wipe the case's values; without it,
        // colours and flags from the previous case would leak into this one.
        resetSharedStateToStart();
        c.setUp();
        // The room is opened again after the set-up, so that the face under test is built from
        // this case's values.
        reopen();
        c.check(room);
    }
}

// The real road: choices made at the makeup table, its next button, and the room shows them;
// then a new makeover from the bath leaves the face plain again while the flags stay.
class CarryOverTest : public MakeupTest {};

TEST_F(CarryOverTest, TheMakeupTablesChoicesShowOnTheDressedBride) {
    using namespace makeup;
    openTable();
    apply(Lipstick, 2);  // (238, 58, 140), tapped on its shelf; the rest through their swatches directly
    struct Choice { Category c; int tag; };
    for (const Choice& ch : {Choice{Eyeliner, 8}, Choice{Eyeshadow, 3}, Choice{Eyelashes, 2}, Choice{EyeColour, 4},
                             Choice{Eyebrows, 14}, Choice{Blush, 27}, Choice{Hair, 9}, Choice{Crown, 4},
                             Choice{Earrings, 3}, Choice{Necklace, 7}})
        call(ch.c, ch.tag);
    tapNode(table->nextItem());
    // Fatal, because the cast below gives null if another scene is running and the checks after it
    // would dereference that.
    ASSERT_EQ(runningClass(), "dressup_girl1");
    auto* room = dynamic_cast<dressup_girl1*>(runningLayer());
    expectLook(room->lips, {true, {238, 58, 140}}, "lips");
    EXPECT_EQ(room->lips->getZOrder(), 10);
    expectLook(room->eyeliner, {true, {105, 187, 235}}, "liner");
    expectLook(room->shadow1, {true, {221, 160, 221}}, "shadow");
    expectLook(room->eyelashes, {true, {56, 142, 142}}, "lashes");
    expectLook(room->iris, {true, {100, 158, 200}}, "iris");
    expectLook(room->eyebrows, {true, {139, 69, 19}}, "brows");
    expectLook(room->blushA, {true, {139, 71, 137}}, "blush");
    // The worn pieces are matched by the tag chosen at the table: hair 9 gives the picture with
    // hair9 in its name, crown 4 the one with (4).
    EXPECT_EQ(room->wearLayer(dressup::Hairstyles)->pictureFile(), "wedding_full_hair9_ipad.png");
    EXPECT_EQ(room->wearLayer(dressup::Crowns)->pictureFile(), "wedding_full_crown_ipad (4).png");
    EXPECT_EQ(room->wearLayer(dressup::Earrings)->pictureFile(), "wedding_full_earring_ipad (3).png");
    EXPECT_EQ(room->wearLayer(dressup::Necklaces)->pictureFile(), "wedding_full_nacklaces7_ipad.png");

    // A new makeover from the bath: the colours are gone, the flags are not.
    open("BathView");
    open("dressup_girl1");
    // Opening the room again makes a new layer, so the old pointer must not be used for the checks
    // that follow.
    room = dynamic_cast<dressup_girl1*>(runningLayer());
    expectLook(room->lips, {true, kPink}, "lips after the bath");
    // The liner has a plain look to fall back on and stays visible without a colour, whereas blush
    // without one is hidden.
    EXPECT_TRUE(room->eyeliner->isVisible());
    EXPECT_FALSE(room->blushA->isVisible());
    EXPECT_EQ(nolipstick, 2);
}

TEST_F(CarryOverTest, ALipstickWithAChannelAtZeroAndTheNoneSwatchLeaveThePlainLips) {
    using namespace makeup;
    openTable();
    apply(Lipstick, 7);  // (128, 0, 0): a channel at 0 is no colour
    tapNode(table->nextItem());
    auto* room = dynamic_cast<dressup_girl1*>(runningLayer());
    ASSERT_NE(room, nullptr);
    expectLook(room->lips, {true, kPink}, "lips");

    open("weddingmakeup");
    table = dynamic_cast<weddingmakeup*>(runningLayer());
    call(Lipstick, 2);
    call(Lipstick, 0);  // none after a colour: the colour stays stored, the flag says none
    // Proves that a usable colour is still stored, so the plain lips below can come only from the
    // flag and not from a missing colour as in the first half.
    ASSERT_TRUE(colourCategory("lipstick")->hasColour());
    tapNode(table->nextItem());
    room = dynamic_cast<dressup_girl1*>(runningLayer());
    ASSERT_NE(room, nullptr);
    expectLook(room->lips, {true, kPink}, "lips");
    EXPECT_FALSE(room->glitterLips->isVisible());
}
