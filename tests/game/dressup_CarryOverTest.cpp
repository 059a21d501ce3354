// The made-up face rebuilt in the dress-up room: from shared values set directly (a table of
// the rules, channel by channel and flag by flag), and from a real visit to the makeup table
// through its next button.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "SharedState.h"
#include "dressup_Fixture.h"
#include "makeup_Fixture.h"

using eng::Color3B;

namespace {

// Writes through the category's pointers straight into the shared values, as if the makeup table
// had stored them. The default flag 2 stands for a chosen colour; the cases pass 1 or 0 to switch
// it off. A category with a null none pointer takes the channels and drops the flag. The name has
// to be one that colourCategory resolves, because the result is dereferenced directly.
void set(const char* category, Color3B c, int flag = 2) {
    const ColourCategory* cc = colourCategory(category);
    *cc->r = c.r;
    *cc->g = c.g;
    *cc->b = c.b;
    if (cc->none) *cc->none = flag;
}
// Leaves the none flag alone, so it keeps the value the reset gave it. The eye and eyelash cases
// use this; the eyelash ones then set chk_eyelash themselves.
void setChannels(const char* category, int r, int g, int b) {
    const ColourCategory* cc = colourCategory(category);
    *cc->r = r;
    *cc->g = g;
    *cc->b = b;
}

// The tint expected on the plain lips when no lipstick counts, and also on the glitter lips while
// they stay hidden. Both halves of the file compare against it.
const Color3B kPink{255, 160, 160};

struct Look {
    bool shown;
    Color3B tint;
};
// Both checks are EXPECT, so a wrong visibility still lets the tint be reported. The failing line
// is in this helper, so the text in what is needed to tell which sprite was meant.
void expectLook(eng::Sprite* s, Look look, const char* what) {
    EXPECT_EQ(s->isVisible(), look.shown) << what;
    EXPECT_EQ(s->getColor(), look.tint) << what;
}

}  // namespace

// Runs one table of cases through a reset, a set-up and a freshly opened room, so what a case sees
// comes from its own shared values.
TEST_F(DressupTest, TheFaceIsRebuiltFromTheSharedMakeupByItsRules) {
    using Room = dressup_girl1;
    // The set-up runs before the room is opened and the check runs after, so a set-up may touch
    // the shared values but has no room to work on.
    struct Case {
        const char* name;
        std::function<void()> setUp;
        std::function<void(Room*)> check;
    };
    const Case cases[] = {
        {"nothing chosen", [] {},
         [](Room* r) {
             // With nothing chosen the iris, brows, lips, liner and lashes still show, each in a
             // default tint, while glitter, blush and shadow are hidden.
             expectLook(r->iris, {true, {198, 226, 255}}, "iris");
             expectLook(r->eyebrows, {true, {2, 2, 2}}, "brows");
             expectLook(r->lips, {true, kPink}, "lips");
             expectLook(r->glitterLips, {false, kPink}, "glitter");
             expectLook(r->eyeliner, {true, {3, 3, 3}}, "liner");
             // Fails if either blush sprite is visible.
             EXPECT_FALSE(r->blushA->isVisible() || r->blushB->isVisible());
             for (eng::Sprite* s : {r->shadow1, r->shadow2, r->shadow3, r->shadow4}) EXPECT_FALSE(s->isVisible());
             EXPECT_EQ(r->shadow1->getColor(), Color3B(0, 0, 0));
             expectLook(r->eyelashes, {true, {0, 0, 0}}, "lashes");
             // Plain lips sit at 3. A colour that counts lifts them to 10, so the z order reveals
             // which branch was taken even where the sprite is visible either way.
             EXPECT_EQ(r->lips->getZOrder(), 3);
         }},
        {"lipstick (200, 50, 80)", [] { set("lipstick", {200, 50, 80}); },
         [](Room* r) {
             // The colour replaces the pink, the lips rise from 3 to 10 and the glitter lips stay
             // hidden.
             expectLook(r->lips, {true, {200, 50, 80}}, "lips");
             EXPECT_EQ(r->lips->getZOrder(), 10);
             EXPECT_FALSE(r->glitterLips->isVisible());
         }},
        {"lipstick (128, 1, 1) counts", [] { set("lipstick", {128, 1, 1}); },
         [](Room* r) { expectLook(r->lips, {true, {128, 1, 1}}, "lips"); }},
        {"lipstick (128, 0, 0) has a channel at 0", [] { set("lipstick", {128, 0, 0}); },
         [](Room* r) {
             // A channel at 0 makes the whole colour count as not chosen: (128, 0, 0) falls back
             // to pink at z order 3, whereas (128, 1, 1) just above is taken as it is.
             expectLook(r->lips, {true, kPink}, "lips");
             EXPECT_EQ(r->lips->getZOrder(), 3);
         }},
        {"lipstick and glitter both set: the lipstick", [] {
             set("lipstick", {200, 50, 80});
             set("starlipstick", {20, 200, 20});
         },
         [](Room* r) {
             // Lipstick wins when both are stored. The glitter sprite keeps its pink tint and z
             // order 0, which shows that (20, 200, 20) was not applied at all, not merely hidden.
             expectLook(r->lips, {true, {200, 50, 80}}, "lips");
             expectLook(r->glitterLips, {false, kPink}, "glitter");
             EXPECT_EQ(r->glitterLips->getZOrder(), 0);
         }},
        {"nolipstick 1 with a colour", [] { set("lipstick", {200, 50, 80}, 1); },
         [](Room* r) {
             // Flag 1 overrules a stored colour: (200, 50, 80) is still in the channels, yet the
             // lips look as they do with nothing chosen.
             expectLook(r->lips, {true, kPink}, "lips");
             expectLook(r->glitterLips, {false, kPink}, "glitter");
             EXPECT_EQ(r->lips->getZOrder(), 3);
         }},
        {"glitter alone", [] { set("starlipstick", {255, 105, 180}); },
         [](Room* r) {
             // Glitter without lipstick swaps the two sprites: the glitter lips take z order 10
             // and the plain lips disappear, so the two are not drawn over one another.
             expectLook(r->glitterLips, {true, {255, 105, 180}}, "glitter");
             EXPECT_EQ(r->glitterLips->getZOrder(), 10);
             EXPECT_FALSE(r->lips->isVisible());
         }},
        {"nostarlipstick 1", [] { set("starlipstick", {255, 105, 180}, 1); },
         [](Room* r) {
             // Switching the glitter off must also bring the plain lips back, or the face would
             // have no lips.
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
             // One blush sprite of the two shows, but both take the tint. The same holds for the
             // shadows below, where shadow1 shows and the other three are tinted while hidden.
             expectLook(r->blushA, {true, {139, 71, 137}}, "blush A");
             expectLook(r->blushB, {false, {139, 71, 137}}, "blush B");
         }},
        {"noblush 1", [] { set("blush", {139, 71, 137}, 1); },
         [](Room* r) { EXPECT_FALSE(r->blushA->isVisible()); }},
        {"blush flag 0", [] { set("blush", {139, 71, 137}, 0); },
         [](Room* r) { EXPECT_FALSE(r->blushA->isVisible()); }},
        {"eyeshadow", [] { set("eyeshadow", {221, 160, 221}); },
         [](Room* r) {
             expectLook(r->shadow1, {true, {221, 160, 221}}, "shadow 1");
             for (eng::Sprite* s : {r->shadow2, r->shadow3, r->shadow4}) expectLook(s, {false, {221, 160, 221}}, "shadow");
         }},
        {"noeyeshadow 1", [] { set("eyeshadow", {221, 160, 221}, 1); },
         [](Room* r) {
             // Colour and flag are both needed here: the stored (221, 160, 221) does not show any
             // of the four shadows once the flag is 1.
             for (eng::Sprite* s : {r->shadow1, r->shadow2, r->shadow3, r->shadow4}) EXPECT_FALSE(s->isVisible());
         }},
        {"lashes chosen", [] {
             // Lashes need a colour and chk_eyelash at 1. With either one missing, as in the next
             // two cases, they stay visible in black instead of being hidden.
             setChannels("eyelash", 56, 142, 142);
             chk_eyelash = 1;
         },
         [](Room* r) { expectLook(r->eyelashes, {true, {56, 142, 142}}, "lashes"); }},
        {"chk_eyelash 0 keeps them black", [] {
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
        // The order matters: the reset removes the previous case's values, the set-up writes the
        // new ones, and the room is opened after that so that it builds the face from them.
        resetSharedStateToStart();
        c.setUp();
        reopen();
        c.check(room);
    }
}

// The real road: choices made at the makeup table, its next button, and the room shows them;
// then a new makeover from the bath leaves the face plain again while the flags stay.
class CarryOverTest : public MakeupTest {};

// Goes through the table's own code for storing choices, so it covers the writing side that the
// table of rules above bypasses by setting the shared values itself.
TEST_F(CarryOverTest, TheMakeupTablesChoicesShowOnTheDressedBride) {
    using namespace makeup;
    openTable();
    apply(Lipstick, 2);  // (238, 58, 140), tapped on its shelf; the rest through their swatches directly
    struct Choice { Category c; int tag; };
    // The tags belong to the tints and pictures expected below: eyeliner 8 must arrive as (105,
    // 187, 235), blush 27 as (139, 71, 137). Change a tag and its expectation together.
    for (const Choice& ch : {Choice{Eyeliner, 8}, Choice{Eyeshadow, 3}, Choice{Eyelashes, 2}, Choice{EyeColour, 4},
                             Choice{Eyebrows, 14}, Choice{Blush, 27}, Choice{Hair, 9}, Choice{Crown, 4},
                             Choice{Earrings, 3}, Choice{Necklace, 7}})
        call(ch.c, ch.tag);
    tapNode(table->nextItem());
    // An ASSERT, because the lines after it dereference the result of the cast to this class.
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
    // The worn pieces carry their tag in the picture name: hair 9 gives hair9 and crown 4 gives
    // (4).
    EXPECT_EQ(room->wearLayer(dressup::Hairstyles)->pictureFile(), "wedding_full_hair9_ipad.png");
    EXPECT_EQ(room->wearLayer(dressup::Crowns)->pictureFile(), "wedding_full_crown_ipad (4).png");
    EXPECT_EQ(room->wearLayer(dressup::Earrings)->pictureFile(), "wedding_full_earring_ipad (3).png");
    EXPECT_EQ(room->wearLayer(dressup::Necklaces)->pictureFile(), "wedding_full_nacklaces7_ipad.png");

    // A new makeover from the bath: the colours are gone, the flags are not.
    open("BathView");
    // Opens the room directly, with no makeup in between, so the face shows what the bath left in
    // the shared values.
    open("dressup_girl1");
    // The earlier pointer belongs to the room that was left, so the running layer is fetched
    // again.
    room = dynamic_cast<dressup_girl1*>(runningLayer());
    expectLook(room->lips, {true, kPink}, "lips after the bath");
    // Eyeliner shows without a colour, as in the nothing chosen case, but blush needs one and so
    // disappears.
    EXPECT_TRUE(room->eyeliner->isVisible());
    EXPECT_FALSE(room->blushA->isVisible());
    // Still the value for a chosen lipstick, so the lips above are pink because the colour is gone
    // and not because of the flag.
    EXPECT_EQ(nolipstick, 2);
}

// Every colour of every colour shelf, tapped at the real makeup table, shows on the dressed bride
// as it showed at the table; a 0 channel is kept as 1 (no visible difference), so a colour such
// as the dark-red glitter (139, 0, 0) is not taken for "nothing chosen". Each visit carries one
// colour of each shelf; the two lipsticks take turns on the lips.
TEST_F(CarryOverTest, EveryColourOfEveryShelfCarriesOverWithItsZeroChannelsAsOne) {
    using namespace makeup;
    using Room = dressup_girl1;
    // Pairs one row of shelves with the room sprite that shows its colour, held as a member
    // pointer because a new room is opened on each visit. A null pointer marks the lips row, whose
    // sprite depends on the shelf.
    struct Carried { std::vector<Category> shelves; eng::Sprite* Room::*shows; };
    const Carried carried[] = {
        {{Lipstick, Glitter}, nullptr}, {{Eyeliner}, &Room::eyeliner}, {{Eyeshadow}, &Room::shadow1},
        {{Eyelashes}, &Room::eyelashes}, {{EyeColour}, &Room::iris}, {{Eyebrows}, &Room::eyebrows},
        {{Blush}, &Room::blushA},
    };
    // Raises a 0 channel to 1 and leaves the rest: (139, 0, 0) becomes (139, 1, 1). The template
    // argument is spelled out because a channel and the literal 1 have different types.
    auto kept = [](Color3B c) {
        return Color3B(std::max<uint8_t>(c.r, 1), std::max<uint8_t>(c.g, 1), std::max<uint8_t>(c.b, 1));
    };
    openTable();
    // Per row, its swatches in shelf order that apply a colour of the palette (the eyes' none
    // swatch is their start colour, the others' none is no colour).
    struct Choice { Category c; int tag; Color3B colour; };
    // Runs parallel to carried: choices[r] holds the swatches for carried[r], and the checks below
    // rely on the two having the same order.
    std::vector<std::vector<Choice>> choices;
    size_t visits = 0, zeroChannels = 0;
    for (const Carried& row : carried) {
        choices.emplace_back();
        for (Category c : row.shelves)
            for (const auto& sw : table->shelfView(c).items)
                if (const auto colour = paletteColour(c, sw.tag); colour && (c == EyeColour || !shelf(c).isNone(sw.tag)))
                    choices.back().push_back({c, sw.tag, *colour});
        // The longest row sets the number of visits, so no colour is left out; shorter rows just
        // run out earlier.
        visits = std::max(visits, choices.back().size());
    }
    // Catches a filter that drops swatches, which would otherwise make the test pass with fewer
    // colours.
    EXPECT_EQ(choices[0].size(), 58u) << "29 lipsticks and 29 glitter lipsticks";
    for (size_t v = 0; v < visits; ++v) {
        // The first visit uses the table opened above. Later ones start from the dress-up room, so
        // the table is opened again and its pointer renewed before any swatch is called.
        if (v) {
            open("weddingmakeup");
            table = dynamic_cast<weddingmakeup*>(runningLayer());
            ASSERT_NE(table, nullptr);
        }
        // Lipsticks come first in the lips row, so visits 0 to 28 wear lipstick and 29 to 57
        // glitter, which has to show even though lipsticks were worn on earlier visits.
        for (const auto& row : choices)
            if (v < row.size()) call(row[v].c, row[v].tag);
        tapNode(table->nextItem());
        auto* room = dynamic_cast<Room*>(runningLayer());
        ASSERT_NE(room, nullptr);
        for (size_t r = 0; r < std::size(carried); ++r) {
            if (v >= choices[r].size()) continue;
            const Choice& ch = choices[r][v];
            SCOPED_TRACE(testing::Message() << "shelf " << int(ch.c) << " tag " << ch.tag);
            // Adds 1 for a colour that the raising changes, however many of its channels are 0:
            // (139, 0, 0) counts once.
            zeroChannels += !(kept(ch.colour) == ch.colour);
            eng::Sprite* shows = carried[r].shows ? room->*carried[r].shows
                                 : ch.c == Lipstick             ? room->lips
                                                                : room->glitterLips;
            expectLook(shows, {true, kept(ch.colour)}, "carried over");
        }
    }
    // 8 + 3 * 3 + 5 + 4 + 1 = 27. The total proves that the run really met colours with a 0
    // channel.
    EXPECT_EQ(zeroChannels, 27u) << "8 glitter, 3 each of lipstick, eyeshadow and blush, 5 eyeliner, 4 eyelash "
                                    "and 1 eyebrow colour have a 0 channel";
}

// The none swatch after a colour: the colour stays stored, the flag says none.
TEST_F(CarryOverTest, TheLipstickNoneSwatchAfterAColourLeavesThePlainLips) {
    using namespace makeup;
    openTable();
    apply(Glitter, 11002);  // the dark-red glitter (139, 0, 0), tapped on its shelf
    // Read before the next button is tapped: the 0 channels become 1 when the table stores the
    // colour, not when the room reads it.
    EXPECT_EQ(var_starlipstick_r, 139);
    EXPECT_EQ(var_starlipstick_g, 1);
    EXPECT_EQ(var_starlipstick_b, 1);
    tapNode(table->nextItem());
    auto* room = dynamic_cast<dressup_girl1*>(runningLayer());
    ASSERT_NE(room, nullptr);
    expectLook(room->glitterLips, {true, {139, 1, 1}}, "glitter lips");
    EXPECT_FALSE(room->lips->isVisible());

    open("weddingmakeup");
    table = dynamic_cast<weddingmakeup*>(runningLayer());
    // Tag 2 stores a colour, then tag 0, the none swatch, takes the choice back.
    call(Lipstick, 2);
    call(Lipstick, 0);
    // The colour must still be stored here; without it the lips would be pink anyway and the check
    // below would say nothing about the flag.
    ASSERT_TRUE(colourCategory("lipstick")->hasColour());
    tapNode(table->nextItem());
    room = dynamic_cast<dressup_girl1*>(runningLayer());
    ASSERT_NE(room, nullptr);
    // The glitter worn on the earlier visit does not come back in place of the refused lipstick
    // either.
    expectLook(room->lips, {true, kPink}, "lips");
    EXPECT_FALSE(room->glitterLips->isVisible());
}
