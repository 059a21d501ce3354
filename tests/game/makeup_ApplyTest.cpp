// What the makeup table's swatches do: the face layer each colour tints and the shared colour
// it stores (read back from the sprite), the none swatches, the two lipsticks clearing each
// other, the palettes' exceptions, the worn pictures, the selection pulse and the celebration.
#include <gtest/gtest.h>

#include <string>

#include "SharedState.h"
#include "makeup_Fixture.h"
#include "scene/ParticleSystem.h"

using namespace makeup;
using eng::Color3B;

namespace {

// The category holds pointers to three shared ints, so this reads what the game currently stores,
// not a copy kept by the table. Each int is narrowed to a byte to compare with a sprite's colour.
// The lookup result isn't checked, so pass only a name that colourCategory knows.
Color3B stored(const char* category) {
    const ColourCategory* c = colourCategory(category);
    return {uint8_t(*c->r), uint8_t(*c->g), uint8_t(*c->b)};
}
// Reads through the flag pointer without a null test, so it suits only categories that have such a
// flag. In these tests a colour swatch leaves the flag at 2 and a none swatch leaves it at 1.
int flagOf(const char* category) { return *colourCategory(category)->none; }

// Counts the node itself and then its whole subtree by recursion. The cast also accepts classes
// derived from ParticleSystem. The node must not be null, because its children are read straight
// after the cast.
int particleSystems(eng::Node* n) {
    int count = dynamic_cast<eng::ParticleSystem*>(n) ? 1 : 0;
    for (eng::Node* c : n->getChildren()) count += particleSystems(c);
    return count;
}

}  // namespace

// One colour from each makeup shelf, tapped on its shelf: the layer shows it, the category counts
// for the celebration, and the shared state holds it with its flag at 2.
TEST_F(MakeupTest, AColourSwatchTintsItsLayerAndStoresTheColour) {
    // The layer is a pointer to a member, not a sprite, so a row names a field of the table class
    // and is bound to the opened table later with table->*c.layer.
    struct Case {
        Category category;
        int tag;
        eng::Sprite* weddingmakeup::*layer;
        const char* stores;
        Color3B colour;
    };
    // No colour in these rows has a 0 channel. The glitter shelf stores a 0 as 1, so with such a
    // colour the layer and the shared state would differ and one expected value could not serve
    // both checks.
    const Case cases[] = {
        {Lipstick, 2, &weddingmakeup::lipstickLayer, "lipstick", {238, 58, 140}},
        {Glitter, 11008, &weddingmakeup::glitterLayer, "starlipstick", {255, 105, 180}},
        {Eyeliner, 8, &weddingmakeup::eyelinerLayer, "eyeliner", {105, 187, 235}},
        {Eyeshadow, 3, &weddingmakeup::shadowColour1, "eyeshadow", {221, 160, 221}},
        {Eyelashes, 8, &weddingmakeup::eyelashes, "eyelash", {139, 115, 85}},
        {Eyelashes, 2, &weddingmakeup::eyelashes, "eyelash", {56, 142, 142}},
        {EyeColour, 4, &weddingmakeup::irisColour, "eye", {100, 158, 200}},
        {Eyebrows, 30, &weddingmakeup::eyebrowColour, "eyebrow", {224, 1, 55}},
        {Blush, 27, &weddingmakeup::blushGlow, "blush", {139, 71, 137}},
    };
    openTable();
    // All rows run on one table without a reset, so each row is checked before the next is
    // applied. The order matters for the lips: the glitter row clears the lipstick that the first
    // row stored.
    for (const Case& c : cases) {
        SCOPED_TRACE(shelf(c.category).name + std::string(" ") + std::to_string(c.tag));
        // The tag decides how far apply has to page. Eyebrow 30 on a shelf of four per page gives
        // 30 / 4 + 1 = 8, so it turns to page 8 before tapping.
        apply(c.category, c.tag);
        eng::Sprite* layer = table->*c.layer;
        EXPECT_TRUE(layer->isVisible());
        EXPECT_EQ(layer->getColor(), c.colour);
        EXPECT_EQ(stored(c.stores), c.colour);
        // The flag pointer can be null, for a category that keeps no none flag, so it is tested
        // before it is read.
        if (const int* none = colourCategory(c.stores)->none) {
            EXPECT_EQ(*none, 2);
        }
        EXPECT_TRUE(table->used(c.category));
        // A swatch is a stack of items and some of them, such as the case under a blush, stay
        // white. One layer wearing the colour is therefore enough.
        bool swatchShowsIt = false;
        for (eng::MenuItemSprite* item : swatch(c.category, c.tag).items)
            swatchShowsIt = swatchShowsIt || item->getColor() == c.colour;
        EXPECT_TRUE(swatchShowsIt) << "the swatch wears the colour it applies";
    }
    EXPECT_EQ(chk_eyelash, 1);
    // The swatch tapped was 11008, yet the chosen tag is 8: glitter tags start at 11000 and the
    // table reports the choice without that offset.
    EXPECT_EQ(table->chosenTag(Glitter), 8);
    EXPECT_FALSE(table->shadowColour2->isVisible()) << "only the first of the shadow set shows";
    EXPECT_EQ(table->shadowColour4->getColor(), Color3B(221, 160, 221)) << "all four are tinted";
}

// Checks how the swatches are built, without opening a shelf or tapping. The brows are indexed by
// position, which equals the tag there because their first tag is 0.
TEST_F(MakeupTest, TheSwatchesWearTheirPaletteColourAndNoneItsOwnPicture) {
    openTable();
    const auto& brows = table->shelfView(Eyebrows).items;
    EXPECT_EQ(brows[0].top()->pictureFile(), kNonePicture);
    EXPECT_FLOAT_EQ(brows[0].top()->getScaleX(), 0.6f);
    EXPECT_FLOAT_EQ(brows[3].top()->getScaleX(), 0.8f) << "brow pencils are smaller";
    EXPECT_EQ(brows[3].top()->getColor(), Color3B(156, 102, 31));
    EXPECT_EQ(brows[31].top()->getColor(), Color3B(255, 255, 255)) << "beyond the palette: untinted";
    // Tag 28 lies past the tags 0 to 27 that this shelf's pages show, but the swatch is built all
    // the same and is found by its tag.
    EXPECT_EQ(swatch(Eyeshadow, 28).top()->getColor(), Color3B(5, 5, 5));
    // The lash colour is looked for on the front item, the opposite end of the stack from top().
    EXPECT_EQ(swatch(Eyelashes, 1).items.front()->getColor(), Color3B(10, 253, 10));
    // Only the top layer runs the swatch; the case under a blush is not tinted.
    const auto& blush = swatch(Blush, 5);
    EXPECT_EQ(blush.items.size(), 4u);
    EXPECT_EQ(blush.top()->pictureFile(), "blush_brush.png");
    EXPECT_EQ(blush.top()->getTag(), 5);
    EXPECT_EQ(blush.panels.front()->getZOrder(), 130);
    EXPECT_EQ(blush.items[1]->getColor(), Color3B(255, 255, 255));
    EXPECT_EQ(blush.items[2]->getColor(), Color3B(255, 193, 193));
    // The jewels' first swatch has a numbered picture of its own, whereas glitter's first one, tag
    // 11000, wears the shared none picture.
    EXPECT_EQ(swatch(Earrings, 0).top()->pictureFile(), "wedding_side_earring_ipad (0).png");
    EXPECT_EQ(swatch(Crown, 18).top()->pictureFile(), "crown_ipad (18).png");
    EXPECT_EQ(swatch(Glitter, 11000).top()->pictureFile(), kNonePicture);
}

// The none swatch of eleven categories and a hair style: only hair and blush count, and each
// none does what its category says.
TEST_F(MakeupTest, NoneInElevenCategoriesCountsOnlyForBlush) {
    // Works in two rounds. Five colours are applied first, so that their flags stand at 2 and a
    // later 1 must come from the none swatch. Then a new table is opened and the none swatches are
    // tapped there.
    openTable();
    apply(Eyeliner, 5);
    apply(Eyeshadow, 5);
    apply(Blush, 5);
    apply(Eyebrows, 5);
    apply(Lipstick, 5);
    // Taken before the table is reopened, because the shared colour outlives the table and has to
    // be unchanged after eyeliner none.
    const Color3B liner = stored("eyeliner");
    // A fresh table: the flags of the colours above are behind us.
    open("weddingmakeup");
    // The fixture's helpers all work through this pointer, which still refers to the earlier
    // table. It has to be set to the new layer before the next apply.
    table = dynamic_cast<weddingmakeup*>(runningLayer());
    ASSERT_NE(table, nullptr);
    for (Category c : {Blush, Earrings, Eyebrows, EyeColour, Eyelashes, Eyeliner, Eyeshadow, Lipstick, Necklace, Crown,
                       Glitter})
        apply(c, shelf(c).firstTag);
    apply(Hair, 3);
    // Only two categories count here, so the twelve are not complete and the celebration, which
    // would clear these flags, does not start.
    for (int c = 0; c < kCategories; ++c)
        EXPECT_EQ(table->used(Category(c)), c == Hair || c == Blush) << shelf(Category(c)).name;
    for (const char* c : {"lipstick", "starlipstick", "eyebrow", "eyeliner", "blush", "eyeshadow"})
        EXPECT_EQ(flagOf(c), 1) << c;
    EXPECT_FALSE(table->eyelinerLayer->isVisible());
    EXPECT_EQ(stored("eyeliner"), liner) << "the line is off but its colour stays stored";
    EXPECT_FALSE(table->shadowColour1->isVisible());
    EXPECT_FALSE(table->blushGlow->isVisible());
    // For brows, iris and lashes, none means the tint of an untouched face and not a hidden layer.
    // The values are the ones a newly opened table starts with.
    EXPECT_EQ(table->eyebrowColour->getColor(), Color3B(1, 1, 1));
    EXPECT_EQ(table->irisColour->getColor(), Color3B(198, 226, 255));
    EXPECT_EQ(stored("eye"), Color3B(198, 226, 255)) << "the iris none is stored like a colour";
    EXPECT_EQ(table->eyelashes->getColor(), Color3B(0, 0, 0));
    EXPECT_EQ(stored("eyelash"), Color3B(0, 0, 0));
    // No lash colour has been applied in this test, so the mark is still 0. After a lash colour it
    // is 1, and lash none does not take it back.
    EXPECT_EQ(chk_eyelash, 0);
    EXPECT_EQ(var_earring_pass, 0);
    EXPECT_EQ(var_nackless_pass, 0);
    EXPECT_EQ(var_crown_pass, 0);
    EXPECT_EQ(table->crown->pictureFile(), "wedding_half_crown0_ipad.png");
    for (Category c : {Eyeliner, Crown, Glitter})
        for (const auto& sw : table->shelfView(c).items)
            for (eng::MenuItemSprite* item : sw.items) EXPECT_FALSE(table->isPulsing(item));
}

TEST_F(MakeupTest, TheTwoLipsticksClearEachOtherAndTheDressUpRoomGetsWhatTheTableShows) {
    // Walks one table through five taps whose order matters: lipstick, glitter, lipstick, glitter
    // none, then glitter and lipstick none. Each step is judged against what the tap before it
    // left on the lips and in the shared state.
    openTable();
    apply(Lipstick, 1);
    EXPECT_EQ(stored("lipstick"), Color3B(176, 23, 31));
    EXPECT_FALSE(table->glitterLayer->isVisible());
    apply(Glitter, 11001);
    EXPECT_EQ(stored("lipstick"), Color3B(0, 0, 0));
    EXPECT_EQ(stored("starlipstick"), Color3B(255, 1, 1)) << "a 0 channel of a colour is stored as 1";
    EXPECT_FALSE(table->lipsA->isVisible());
    EXPECT_FALSE(table->lipsAGlitter->isVisible());
    EXPECT_TRUE(table->glitterLayer->isVisible());
    apply(Lipstick, 3);
    EXPECT_EQ(stored("starlipstick"), Color3B(0, 0, 0));
    EXPECT_EQ(stored("lipstick"), Color3B(221, 160, 221));
    // Both flags are 2 although the glitter colour was just cleared to 0, 0, 0. A flag of 2
    // therefore does not prove that a colour is held; the stored channels have to be read too.
    EXPECT_EQ(nolipstick, 2);
    EXPECT_EQ(nostarlipstick, 2);

    // Glitter none after a lipstick: plain pink lips at the table, and no lipstick carried on.
    apply(Glitter, 11000);
    EXPECT_FALSE(table->lipstickLayer->isVisible());
    EXPECT_TRUE(table->glitterLayer->isVisible());
    // This is the same plain pink that the lips of an untouched face wear, shown through the
    // glitter layer.
    EXPECT_EQ(table->glitterLayer->getColor(), Color3B(255, 160, 160));
    EXPECT_EQ(nostarlipstick, 1);
    EXPECT_EQ(stored("lipstick"), Color3B(0, 0, 0));
    EXPECT_FALSE(colourCategory("lipstick")->hasColour());

    // The mirror case: lipstick none after a glitter colour leaves the glitter on the lips and
    // stored; the lipstick layer below takes the plain pink.
    apply(Glitter, 11015);
    apply(Lipstick, 0);
    EXPECT_EQ(nolipstick, 1);
    EXPECT_TRUE(table->glitterLayer->isVisible());
    // The layer keeps the palette's true colour with its 0 channel; only the stored copy below
    // turns it into 255, 1, 255.
    EXPECT_EQ(table->glitterLayer->getColor(), Color3B(255, 0, 255));
    EXPECT_EQ(stored("starlipstick"), Color3B(255, 1, 255));
    EXPECT_EQ(nostarlipstick, 2);
    EXPECT_EQ(table->lipstickLayer->getColor(), Color3B(255, 160, 160));
}

TEST_F(MakeupTest, ThePalettesExceptionsAndTheBrowPencilBeyondThePalette) {
    openTable();
    // Called straight, as the swatch on page 7 would.
    auto* item = eng::MenuItemSprite::create("Icon.png", "Icon.png", nullptr);
    // The operation gets the item as its sender, so a loose item that sits in no menu and has no
    // callback is enough once it carries the tag.
    item->setTag(28);
    table->change_eyeshadow(item);
    EXPECT_EQ(table->shadowColour1->getColor(), Color3B(5, 5, 5));
    EXPECT_EQ(stored("eyeshadow"), Color3B(5, 5, 5));
    EXPECT_EQ(paletteColour(Blush, 28), Color3B(224, 102, 255));
    EXPECT_EQ(paletteColour(Eyeliner, 8), Color3B(105, 187, 235));
    // Lashes and eyeliner differ at tag 9 by a single step in blue, 1 against 0, so the two
    // palettes can't be merged without changing a colour.
    EXPECT_EQ(paletteColour(Eyelashes, 9), Color3B(139, 90, 1));
    EXPECT_EQ(paletteColour(Eyeliner, 9), Color3B(139, 90, 0));
    EXPECT_EQ(paletteColour(Glitter, 11029), Color3B(83, 134, 139));
    // Glitter colours end at 11029. A tag past the end, or the none tag 0 of lipstick, gives an
    // empty optional, which callers have to test before using.
    EXPECT_FALSE(paletteColour(Glitter, 11030).has_value());
    EXPECT_FALSE(paletteColour(Lipstick, 0).has_value());

    // Pencil 4 sets 205, 170, 125 first, so there is a colour to keep. Pencil 31 has no palette
    // entry, and both the layer and the shared colour must still hold the earlier one.
    apply(Eyebrows, 4);
    apply(Eyebrows, 31);
    EXPECT_EQ(table->eyebrowColour->getColor(), Color3B(205, 170, 125)) << "the last pencil keeps the colour";
    EXPECT_EQ(stored("eyebrow"), Color3B(205, 170, 125));
    EXPECT_EQ(noeyebrow, 2);
    EXPECT_TRUE(table->used(Eyebrows));
}

TEST_F(MakeupTest, EyelashNoneChangesAndWritesNothing) {
    openTable();
    apply(Eyelashes, 12);
    const Color3B lashes = table->eyelashes->getColor();
    // A value the lash colour would not leave there, so a write by the none swatch would show up
    // as a change from 7.
    var_eyelash_r = 7;  // whatever is stored stays
    apply(Eyelashes, 0);
    EXPECT_EQ(table->eyelashes->getColor(), lashes);
    EXPECT_EQ(var_eyelash_r, 7);
    EXPECT_EQ(chk_eyelash, 1);
    EXPECT_FALSE(table->isPulsing(swatch(Eyelashes, 12).top())) << "its shelf's pulse still stops";
}

TEST_F(MakeupTest, HairAndJewelsSwapTheirPictureAndTheBoxFollows) {
    // Each row pairs a sprite member with the address of the shared number the choice is written
    // to. Earrings come twice, 21 and then 0, so that 0 is seen to replace an earlier choice.
    struct Case { Category category; int tag; eng::Sprite* weddingmakeup::*sprite; int* number; const char* picture; };
    const Case cases[] = {
        {Hair, 26, &weddingmakeup::hair, &var_hair_pass, "makeup_hair_ipad (26).png"},
        {Crown, 18, &weddingmakeup::crown, &var_crown_pass, "wedding_half_crown18_ipad.png"},
        {Earrings, 21, &weddingmakeup::earrings, &var_earring_pass, "wedding_half_earring_ipad (21).png"},
        {Necklace, 19, &weddingmakeup::necklace, &var_nackless_pass, "wedding_half_nacklaces_ipad (19).png"},
        {Earrings, 0, &weddingmakeup::earrings, &var_earring_pass, "wedding_half_earring_ipad (0).png"},
    };
    openTable();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        eng::Sprite* s = table->*c.sprite;
        s->setTextureRect(eng::Rect(0, 0, 10, 10));  // a rect the new picture must replace
        apply(c.category, c.tag);
        EXPECT_EQ(*c.number, c.tag);
        EXPECT_EQ(s->pictureFile(), c.picture);
        EXPECT_EQ(s->getContentSize(), s->getTexture()->contentSize());
        // Rules out the 10 by 10 rect set above as the size that matched.
        EXPECT_GT(s->getContentSize().width, 10);
    }
}

TEST_F(MakeupTest, APulseSurvivesPagingAndStopsAtItsBuildScaleOnClose) {
    openTable();
    openShelf(Eyebrows);
    tapNode(table->shelfNext);
    // Tag 5 with four swatches per page gives 5 / 4 + 1 = 2, so one tap on the next arrow is
    // enough. The reference is used again after paging and after the second choice.
    const auto& pencil = swatch(Eyebrows, 5);  // page 2
    tapNode(pencil.top());
    for (eng::MenuItemSprite* item : pencil.items) EXPECT_TRUE(table->isPulsing(item));
    seconds(0.25);
    EXPECT_LT(pencil.top()->getScaleX(), 0.8f);
    // Brow pencils are built at 0.8, so the low end of the pulse is 0.9 * 0.8 = 0.72. The small
    // allowance covers float rounding.
    EXPECT_GT(pencil.top()->getScaleX(), 0.72f - 1e-4f) << "between 0.9 and 1.0 of its build scale";
    tapNode(table->shelfNext);
    tapNode(table->shelfPrevious);
    EXPECT_TRUE(table->isPulsing(pencil.top())) << "still chosen after paging";
    // A second choice on the same shelf moves the pulse.
    const auto& other = swatch(Eyebrows, 6);
    tapNode(other.top());
    EXPECT_FALSE(table->isPulsing(pencil.top()));
    // Stopping must put back the build scale. A swatch left at the scale it had in mid-pulse would
    // stay a little too small.
    EXPECT_FLOAT_EQ(pencil.top()->getScaleX(), 0.8f);
    EXPECT_TRUE(table->isPulsing(other.top()));
    tapNode(table->closeButton);
    for (eng::MenuItemSprite* item : other.items) {
        EXPECT_FALSE(table->isPulsing(item));
        EXPECT_FLOAT_EQ(item->getScaleX(), 0.8f);
    }
    // Closing ends the pulse but not the choice, which the table still remembers.
    EXPECT_EQ(table->chosenTag(Eyebrows), 6);
}

TEST_F(MakeupTest, AllTwelveCelebrateOnceThenTheFlagsStartAgain) {
    openTable();
    eng::Node* scene = director()->getRunningScene();
    // The scene may hold particle systems of its own, so bursts are counted as a difference from
    // this number.
    const int before = particleSystems(scene);
    const Category order[] = {Blush, Earrings, Eyebrows, EyeColour, Hair, Eyelashes,
                              Eyeliner, Eyeshadow, Lipstick, Necklace, Crown, Glitter};
    for (Category c : order) {
        EXPECT_FALSE(table->isPulsing(table->nextItem())) << "not before all twelve";
        // One past the first tag skips the none swatch, which does not count for most categories.
        // For glitter this is 11001.
        apply(c, shelf(c).firstTag + 1);
    }
    frames(1);
    EXPECT_TRUE(table->isPulsing(table->nextItem()));
    EXPECT_EQ(particleSystems(scene), before + 1);
    // The celebration clears the flags, which is what lets a second full round set it off again.
    for (int c = 0; c < kCategories; ++c) EXPECT_FALSE(table->used(Category(c)));
    frames(5);
    EXPECT_EQ(particleSystems(scene), before + 1) << "once";

    // A second round: the burst again, the next button's pulse not doubled.
    for (Category c : order) apply(c, shelf(c).firstTag + 2);
    frames(1);
    EXPECT_EQ(particleSystems(scene), before + 2);
    // The button was already pulsing from the first round. A second pulse on top of it would make
    // this 2 and the two would fight over the scale.
    EXPECT_EQ(table->nextItem()->numberOfRunningActions(), 1);
    seconds(0.5);
    EXPECT_NEAR(table->nextItem()->getScaleX(), 0.9f, 0.01f);
}

TEST_F(MakeupTest, BlushCountsOnEveryTapNoneIncluded) {
    openTable();
    openShelf(Blush);
    tapNode(swatch(Blush, 0).top());
    EXPECT_TRUE(table->used(Blush));
    EXPECT_EQ(noblush, 1);
    // The shelf is still open here, so the missing pulse is due to the none swatch itself and not
    // to a close that stopped it.
    EXPECT_FALSE(table->isPulsing(swatch(Blush, 0).top()));
}

// The panels never take the touch away: a drag that starts on a swatch still reaches the
// table's own handlers to its end.
TEST_F(MakeupTest, ADragThatStartsOnASwatchStillReachesTheTable) {
    openTable();
    openShelf(Lipstick);
    // Read after the shelf is open, because a swatch that is put away is parked and its centre
    // would not be where the player touches.
    const eng::Vec2 start = centreOf(swatch(Lipstick, 1).top());
    drag(start.x, start.y, 400, 600);
    EXPECT_EQ(table->lastTouchPoint(), eng::Vec2(400, 600));
    EXPECT_EQ(var_lipstick_r, 0) << "lifted far from the swatch";
    tap(start.x, start.y);
    // The same starting point does choose the swatch when the finger lifts there: 176 is the red
    // of lipstick 1. That shows the drag began on a live swatch.
    EXPECT_EQ(var_lipstick_r, 176);
    EXPECT_EQ(table->lastTouchPoint(), start);
}
