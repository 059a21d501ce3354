#include "new_hair_sallon.h"

#include <algorithm>

#include "Numbered.h"
#include "SharedState.h"
#include "actions/CallFunc.h"
#include "actions/CompositeActions.h"
#include "actions/IntervalActions.h"

using namespace eng;

// ---- tables -----------------------------------------------------------------------------------

using S = new_hair_sallon;
using Place = CarriedTools<S>::Place;

namespace {

const Color3B kHairTint{193, 133, 77};
constexpr int kSelectedGlowTag = 0x61C;
const Color3B kEyeballTint{198, 226, 255};

// One section: where it sits, its z (the back sections are added before the body), its
// marker's picture and start place, and its pictures by style (rows) and length 3 / 2 / 1.
struct SectionRow {
    Vec2 at;
    // Used by addHair for the six front sections. addBride passes its own z for RB and LB, so
    // changing the 0 in their rows moves nothing.
    int z;
    const char* markerPicture;
    Vec2 markerAt;
    // Column 0 is length 3, so both build functions can take [Natural][0] as the starting picture
    // of long, natural hair.
    const char* pictures[S::kStyles][3];
};

// Rows follow the Section enum: R1, R2, R3, RB, L1, L2, L3, LB. The pictures go to the sprites by
// name exactly as written, so the uneven spellings and numbering must stay in step with the image
// files. The number in a name does not tell the length: R1's long picture is hairstyle3, while
// RB's is right_hairstyleback1.
const SectionRow kSectionRows[S::kSections] = {
    {{208, 678}, 10, "Icon-72.png", {222, 751},
     {{"hairstyle3_ipad.png", "hairstyle2_ipad.png", "hairstyle1_ipad.png"},
      {"curlyhair3_ipad.png", "curlyhair2_ipad.png", "curlyhair1_ipad.png"},
      {"statehair3_ipad.png", "statehair2_ipad.png", "statehair1_ipad.png"},
      {"bigrollhair3_ipad.png", "bigrollhair2_ipad.png", "bigrollhair1_ipad.png"},
      {"smallhair3_ipad.png", "smallhair2_ipad.png", "smallhair1_ipad.png"}}},
    {{224, 625}, 9, "Icon-72.png", {200, 539},
     {{"hairstyle6_ipad.png", "hairstyle7_ipad.png", "hairstyle4_ipad.png"},
      {"curlyhair7_ipad.png", "curlyhair6_ipad.png", "curlyhair4_ipad.png"},
      {"statehair4_ipad.png", "stetehair6_ipad.png", "stetehair5_ipad.png"},
      {"bigrollhair6_ipad.png", "bigrollhair5_ipad.png", "bigrollhair4_ipad.png"},
      {"smallhair6_ipad.png", "smallhair5_ipad.png", "smallhair4_ipad.png"}}},
    {{211, 510}, 8, "Icon-72.png", {175, 325},
     {{"hairstyle13_ipad.png", "hairstyle11_ipad.png", "hairstyle10_ipad.png"},
      {"curlyhair10_ipad.png", "curlyhair11_ipad.png", "curlyhair9_ipad.png"},
      {"stathair13_ipad.png", "stathair9_ipad.png", "stathair14_ipad.png"},
      {"bigrollhair10_ipad.png", "bigrollhair11_ipad.png", "bigrollhair9_ipad.png"},
      {"smallrollhair12_ipad.png", "smallrollhair11_ipad.png", "smallrollhair13_ipad.png"}}},
    {{266, 380}, 0, "Icon.png", {309, 386},
     {{"right_hairstyleback1_ipad.png", "right_hairstyleback2_ipad.png", "right_hairstyleback3_ipad.png"},
      {"right_curlyback1_ipad.png", "right_curlyback2_ipad.png", "right_curlyback3_ipad.png"},
      {"right_statback1_ipad.png", "right_statback2_ipad.png", "right_statback3_ipad.png"},
      {"right_bigrollback1_ipad.png", "right_bigrollback2_ipad.png", "right_bigrollback3_ipad.png"},
      {"right_smallrollback1_ipad.png", "right_smallrollback2_ipad.png", "right_smallrollback3_ipad.png"}}},
    {{484, 684}, 10, "Icon-72.png", {535, 786},
     {{"left_hairstyle3_ipad.png", "left_hairstyle2_ipad.png", "left_hairstyle1_ipad.png"},
      {"left_curlyhair3_ipad.png", "left_curlyhair2_ipad.png", "left_curlyhair1_ipad.png"},
      {"left_stathair3_ipad.png", "left_stathair2_ipad.png", "left_stathair1_ipad.png"},
      {"left_bigrollhair3_ipad.png", "left_bigrollhair2_ipad.png", "left_bigrollhair1_ipad.png"},
      {"left_smallrollhair3_ipad.png", "left_smallrollhair2_ipad.png", "left_smallrollhair1_ipad.png"}}},
    {{540, 615}, 9, "Icon-72.png", {548, 519},
     {{"left_hairstyle010_ipad.png", "left_hairstyle07_ipad.png", "left_hairstyle08_ipad.png"},
      {"left_curlyhair11_ipad.png", "left_curlyhair13_ipad.png", "left_curlyhair12_ipad.png"},
      {"left_statehair09_ipad.png", "left_statehair010_ipad.png", "left_statehair08_ipad.png"},
      {"left_bigrollhair13_ipad.png", "left_bigrollhair12_ipad.png", "left_bigrollhair11_ipad.png"},
      {"left_smallrollhair6_ipad.png", "left_smallrollhair5_ipad.png", "left_smallrollhair4_ipad.png"}}},
    {{540, 510}, 8, "Icon-72.png", {585, 312},
     {{"left_hairstyle11_ipad.png", "left_hairstyle12_ipad.png", "left_hairstyle10_ipad.png"},
      {"left_curlyhair014_ipad.png", "left_curlyhair015_ipad.png", "left_curlyhair013_ipad.png"},
      {"left_statehair15_ipad.png", "left_statehair13_ipad.png", "left_statehair14_ipad.png"},
      {"left_bigrollhair15_ipad.png", "left_bigrollhair16_ipad.png", "left_bigrollhair14_ipad.png"},
      {"left_smallrollhair14_ipad.png", "left_smallrollhair13_ipad.png", "left_smallrollhair15_ipad.png"}}},
    {{494, 400}, 0, "Icon.png", {459, 390},
     {{"left_hairstyleback1_ipad.png", "left_hairstyleback2_ipad.png", "left_hairstyleback3_ipad.png"},
      {"left_curlyback1_ipad.png", "left_curlyback2_ipad.png", "left_curlyback3_ipad.png"},
      {"left_statback1_ipad.png", "left_statback2_ipad.png", "left_statback3_ipad.png"},
      {"left_bigrollback1_ipad.png", "left_bigrollback2_ipad.png", "left_bigrollback3_ipad.png"},
      {"left_smallrollback1_ipad.png", "left_smallrollback2_ipad.png", "left_smallrollback3_ipad.png"}}},
};

// The hair sprites that are not sections, right side first: companions, braids, extra back layers.
const SpriteRow kCompanionRows[2] = {
    {.picture = "up_right_back_hair.png", .at = {290, 854}, .z = 6},
    {.picture = "up_left_back_hair.png", .at = {446, 870}, .z = 6},
};
const SpriteRow kBraidRows[2] = {
    {.picture = "choti_right_1.png", .at = {240, 475}, .z = 9, .shown = false},
    {.picture = "choti_left1_ipad.png", .at = {456, 482}, .z = 9, .shown = false},
};
const SpriteRow kBackLayerRows[2] = {
    {.picture = "bigrollhair4_ipad.png", .at = {220, 615}, .z = -1, .shown = false},
    {.picture = "left_bigrollhair11_ipad.png", .at = {545, 610}, .z = -1, .shown = false},
};
// Repeats the positions in kCompanionRows. Change both together, or the companions will jump the
// first time companionsHome runs.
const Vec2 kCompanionHome[2] = {{290, 854}, {446, 870}};

// The colouring mode's three swatch pages: eight slots along the bottom, the last page shorter.
constexpr int kSwatchesPerPage = 8;
const float kSwatchXs[kSwatchesPerPage] = {70, 160, 250, 340, 430, 520, 610, 700};
const float kSwatchY = 120;
// Both colour arrows sit above the swatch row: lower down a swatch's menu would take the
// touches meant for the arrow under it.
const Vec2 kColourRightAt{720, 285};
const Vec2 kColourLeftAt{60, 285};

// The bride by `char_color_check`: body, open eyes, closed eyes.
struct BrideRow {
    const char *body, *openEyes, *closedEyes;
};
// Row 0 belongs to char_color_check 1. It repeats the pictures that kRows gives the body and eyes,
// so the first bride is also the fallback.
const BrideRow kBrides[3] = {
    {"body_hairspa_ipad.png", "eye0_hairspa_ipad.png", "closeeye_hairspa_ipad.png"},
    {"hairspa_char_2.png", "heirspa_eye2.png", "hair_spa_eye_2.png"},
    {"hairspa_char_3.png", "heirspa_eye3.png", "hair_spa_eye_3.png"},
};

// Foam layers (top, right, left) and the four splashes the shower leaves on the face.
const SpriteRow kFoamRows[S::kFoams] = {
    {.picture = "bubble5_ipad.png", .at = {346, 890}, .z = 12, .opacity = 0},
    {.picture = "bubble4_ipad.png", .at = {175, 560}, .z = 12, .opacity = 0},
    {.picture = "bubble3_ipad.png", .at = {562, 550}, .z = 12, .opacity = 0},
};
struct SplashRow {
    float rotation;
    Fit fit;
    // Applied after the sprite is added: the x scale from fit is kept and only y is replaced.
    bool tallAsTheWindow;  // scale y stays sy
};
const SplashRow kSplashRows[S::kSplashes] = {
    {90, Fit::axes(), false}, {38, Fit::mean(0.6f), false}, {65, Fit::mean(0.6f), false}, {6, Fit::mean(0.6f), true}};

}  // namespace

const S::Row<S> S::kRows[] = {
    {&S::body, {"body_hairspa_ipad.png", {409, 512}}},
    {&S::openEyes, {"eye0_hairspa_ipad.png", {381, 670}}},
    {&S::closedEyes, {.picture = "closeeye_hairspa_ipad.png", .at = {381, 670}, .shown = false}},
    {&S::pourSprite, {.picture = "body_hairspa_ipad.png", .at = kParkedPoint, .z = 20}},
    {&S::closeButton, {.picture = "close_btn.png", .at = kParkedPoint, .z = 25}},
    {&S::eyeball, {.picture = "eyeball_hairspa_ipad.png", .at = {381, 672}, .tint = kEyeballTint}},
    {&S::eyelash, {"hairspa_eyelash1.png", {381, 686}}},
    {nullptr, {"eyeline_hairspa_ipad.png", {381, 670}}},
    {nullptr, {"eyebrow_hairspa_ipad.png", {381, 717}}},
    {nullptr, {"lips_hairspa_ipad.png", {380, 524}}},
    {nullptr, {.picture = "myshelf.png", .at = {384, 65}, .z = 10}},
    {&S::bottle, {.picture = "bath_shampoo_bottle_ipad.png", .at = kParkedPoint, .z = 12}},
    {&S::pourTarget,
     {.picture = "bath_shampoo_bottle_ipad.png", .at = {330, 930}, .z = 20, .shown = false, .fit = Fit::mean()}},
    {&S::brush, {.picture = "Hairwash_hairbrush.png", .at = kParkedPoint, .z = 30}},
    {&S::showerHead, {.picture = "shower_ipad.png", .at = kParkedPoint, .z = 24}},
    {&S::streamAnchor, {.picture = "Icon.png", .at = {602, 945}, .shown = false}},
    {&S::waterProbe, {.picture = "Hairwash_waterdrop.png", .at = kParkedPoint, .z = 500, .shown = false}},
    {&S::towel, {.picture = "Towel_Move.png", .at = kParkedPoint, .z = 12}},
};

// The tools the shelf selects: the sprite dragged, its item, and its move rule and put-back.
// A tool without a move rule restyles the hair it passes over.
struct S::ToolRow {
    SpriteRow sprite;
    Item item;
    void (S::*moved)(Vec2) = nullptr;
    void (S::*putBackRule)() = nullptr;
    float rotation = 0;  // of the sprite while dragged
};

const S::ToolRow S::kToolRows[kTools] = {
    {.sprite = {.picture = "Hairwash_sciccer.png", .at = kParkedPoint, .z = 30}, .item = ScissorsItem,
     .moved = &S::scissorsMove},
    {.sprite = {.picture = "Btn_Strightner.png", .at = kParkedPoint, .z = 30}, .item = StraightenerItem},
    {.sprite = {.picture = "Hairwash_curl.png", .at = kParkedPoint, .z = 30}, .item = CurlerItem},
    {.sprite = {.picture = "Btn_Dryer.png", .at = kParkedPoint, .z = 30}, .item = DryerItem, .moved = &S::dryerMove,
     .putBackRule = &S::dryerPutBack},
    {.sprite = {.picture = "Hairwash_comb.png", .at = kParkedPoint, .z = 30}, .item = CombItem, .moved = &S::combMove,
     .rotation = 180},
    {.sprite = {.picture = "double.png", .at = kParkedPoint, .z = 30}, .item = DoubleBraidItem,
     .moved = &S::doubleBraidMove},
    {.sprite = {.picture = "single.png", .at = kParkedPoint, .z = 30}, .item = SingleBraidItem,
     .moved = &S::singleBraidMove},
    {.sprite = {.picture = "bigroller.png", .at = kParkedPoint, .z = 12}, .item = BigRollerItem, .rotation = 90},
    {.sprite = {.picture = "smallroller.png", .at = kParkedPoint, .z = 12}, .item = SmallRollerItem, .rotation = 90},
};

struct S::ItemRow {
    const char* picture;
    void (S::*callback)();
    // Pager page, from 1 to 4. Pages 1 to 3 hold three items each and page 4 holds two.
    int page;
    Vec2 at;
    int tag = 0;
};

// Indexed by Item. The code reaches items through names such as SingleBraidItem, so a row moved
// without its enum value would lock or hide the wrong item.
const S::ItemRow S::kItemRows[kItems] = {
    {"new_shampoo.png", &S::shampoo_method, 1, {90, 110}},
    {"new_Hairwash_comb (2).png", &S::comb_method, 1, {350, 75}},
    {"Btn_Dryer.png", &S::dryer_method, 1, {620, 110}},
    {"new_Hairwash_scissors.png", &S::sciccer_method, 2, {105, 110}, 100},
    {"new_strigthner.png", &S::strgtner_method, 2, {320, 110}},
    {"new_curl.png", &S::culer_method, 2, {600, 110}},
    {"new_bigroller.png", &S::bigrol_method, 3, {105, 110}},
    {"new_smallroller.png", &S::smallrol_method, 3, {330, 100}},
    {"new_double.png", &S::choticomb_method, 3, {600, 110}},
    {"new_single.png", &S::singlechoticomb_method, 4, {250, 110}},
    {"new_color_bottle.png", &S::color_method, 4, {500, 120}},
};

namespace {
// Keeps the default point of (-1, -1), whose negative x makes placeMarkers skip the marker.
constexpr S::MarkerPlace kLeave{};
// Where the styling tools look for the hair.
const S::MarkerSet kStylingMarkers = {{{222, 751}}, {{205, 539}}, {{200, 325}}, {{301, 411}},
                                      {{535, 786}}, {{548, 519}}, {{543, 312}}, {{465, 426}}};
// RB and LB keep whatever place they had. After the straightener, for instance, RB's marker stays
// at (301, 411) when the comb is selected.
const S::MarkerSet kStylingMarkersNoBacks = {{{222, 751}}, {{205, 539}}, {{200, 325}}, kLeave,
                                             {{535, 786}}, {{548, 519}}, {{543, 312}}, kLeave};
// Lets a selection go through placeMarkers without moving a marker, so the markers stay where the
// last placement put them.
const S::MarkerSet kNoMarkers = {kLeave, kLeave, kLeave, kLeave, kLeave, kLeave, kLeave, kLeave};
}  // namespace

// The six skipped markers are not parked; they remain at their earlier places.
const S::MarkerSet S::kBraidMarkers = {{{222, 751}}, kLeave, kLeave, kLeave, {{535, 786}}, kLeave, kLeave, kLeave};

// What each item's selection does besides setting its tool's flag.
struct S::Selection {
    Tool tool;
    bool resetsHairView;
    // Must not be null, since select dereferences it for every tool; a tool that moves no markers
    // points to kNoMarkers.
    const MarkerSet* markers;
    bool companionsHome;
};

// Found by searching on the tool, so the order of rows is free, but each Tool value needs a row:
// the search in select has no end test.
const S::Selection S::kSelections[] = {
    {Comb, true, &kStylingMarkersNoBacks, false},
    {Dryer, true, &kStylingMarkersNoBacks, true},
    {Scissors, true, &kNoMarkers, true},
    {Straightener, true, &kStylingMarkers, true},
    {Curler, true, &kStylingMarkers, true},
    {SmallRoller, true, &kStylingMarkers, true},
    {BigRoller, true, &kStylingMarkers, true},
    {DoubleBraid, false, &kBraidMarkers, false},
    {SingleBraid, false, &kBraidMarkers, false},
};

// A shelf tool is chosen by its item (it has no button), then a drag from anywhere works it;
// the lift puts it back. The scissors are left out of the claims: every touch cuts while they
// are selected, wherever it begins, and they stay where the finger let go of them (which may be
// over the frame's back or next button) unless that is in the shelf strip.
template <S::Tool T>
constexpr S::Tools::Tool S::shelfTool() {
    return {.state = Tools::flagAt<&S::toolFlag>(T), .carried = Tools::spriteAt<&S::toolSprite>(T),
            .pickUp = Place::stays(), .home = Place::stays(), .moved = &S::toolMoved<T>,
            .putBack = &S::toolPutBack<T>, .putDownIf = T == Scissors ? &S::inShelfStrip : nullptr,
            .grips = T != Scissors};
}

// Everything the finger carries, in the order that decides which held one a move works and a
// lift puts back. The washing props are their own buttons: each lies where the player left it,
// and a touch that begins on one picks it up (it grips no touch of its own before the menus).
const S::Tools::Tool S::kCarried[] = {
    // The bottle has no put-down: it stays held until the pour ends or the close button.
    {.state = &S::bottleFlag, .button = &S::bottle, .carried = &S::bottle, .pickUp = Place::stays(),
     .home = Place::stays(), .pickedUp = &S::bottlePickedUp, .moved = &S::bottleMoved, .staysHeld = true,
     .grips = false},
    shelfTool<Scissors>(), shelfTool<Straightener>(), shelfTool<Curler>(), shelfTool<Dryer>(), shelfTool<Comb>(),
    shelfTool<DoubleBraid>(), shelfTool<SingleBraid>(),
    {.state = &S::brushFlag, .button = &S::brush, .carried = &S::brush, .pickUp = Place::stays(),
     .home = Place::at(547, 85), .pickedUp = &S::brushPickedUp, .moved = &S::brushMoved, .putBack = &S::propPutDown,
     .grips = false},
    // The head hangs above the finger and only rises with it above the shower's line.
    {.state = &S::showerFlag, .button = &S::showerHead, .carried = &S::showerHead, .pickUp = Place::stays(),
     .home = Place::at(468, 1200), .grip = {-130, 460}, .pickedUp = &S::showerPickedUp, .moved = &S::showerMoved,
     .putBack = &S::showerPutBack, .follows = &S::showerHeadFollows, .grips = false},
    // Held by its top-right corner, above and right of the finger.
    {.state = &S::towelFlag, .button = &S::towel, .carried = &S::towel, .pickUp = Place::stays(),
     .home = Place::at(239, 250), .grip = {100, 230}, .pickedUp = &S::towelPickedUp, .moved = &S::towelMoved,
     .putBack = &S::propPutDown, .grips = false},
    shelfTool<BigRoller>(), shelfTool<SmallRoller>(),
};

const char* new_hair_sallon::picture(int s, int style, int length) {
    if (s < 0 || s >= kSections || style < 0 || style >= kStyles || length < Short || length > Long) return nullptr;
    return kSectionRows[s].pictures[style][Long - length];
}

// ---- build ------------------------------------------------------------------------------------

bool new_hair_sallon::init() {
    initFrame("Brindelle_Hairsalon");
    for (int& l : lengthLevel) l = Long;

    label = Label::create("sorry your hair is too short", "Marker Felt", 25);
    label->setColor({0, 0, 0});
    label->setTag(5000);
    // A pale pill under the black line, so it reads over the chin and the hair.
    Sprite* note = Sprite::create("short_hair_note.png");
    note->setPosition({label->getContentSize().width / 2, label->getContentSize().height / 2});
    label->addChild(note, -1);
    parkLabel();
    addChild(label, 100);

    addRow({"bg_makeover.png", kWindowCentre});
    addBackButton();
    addNextButton();
    addBride();
    addHair();
    addMarkers();
    addShelf();
    addSwatches();
    // The comb lies on its own shelf item once selected: a drag from it is the comb's.
    gripChosenTools([this](Vec2 p) { return carried.claim(p); });
    quietPromotion();

    pourFrames = Animation::create(0.1f);
    pourFrames->addFrames("shampoo_ani%d_ipad.png", 1, 10);
    scissorFrames = Animation::create(0.1f);
    scissorFrames->addFrames("scissor%d_ipad.png", 1, 5);
    return true;
}

void new_hair_sallon::addBride() {
    // The two back sections are drawn behind the body.
    for (int s : {LB, RB}) section[s] = addRow({.picture = kSectionRows[s].pictures[Natural][0], .at = kSectionRows[s].at});
    addRows(kRows, &new_hair_sallon::bridePicture);
    pourSprite->setPosition(kPourParkedPoint);
    pourTarget->setRotation(90);
    towel->setAnchorPoint({1, 1});

    for (int f = 0; f < kFoams; ++f) foamLayer[f] = addRow(kFoamRows[f]);
    for (int i = 0; i < kSplashes; ++i) {
        const SplashRow& r = kSplashRows[i];
        splash[i] = addRow({.picture = "water5.png", .at = kParkedPoint, .z = 11, .fit = r.fit});
        if (r.tallAsTheWindow) splash[i]->setScale(splash[i]->getScaleX(), sy);
        splash[i]->setRotation(r.rotation);
    }
    for (int t = 0; t < kTools; ++t) {
        toolSprite[t] = addRow(kToolRows[t].sprite);
        toolSprite[t]->setRotation(t == BigRoller || t == SmallRoller ? 90 : 0);
        parkTool(toolSprite[t]);
    }
    // The shower's stream always runs; it is moved under the head while the shower is held.
    stream = ParticleSystem::create("shower1.plist");
    stream->setScale(meanScale());
    park(stream);
    addChild(stream, 20);
    shower_partical_1 = stream;
}

std::string new_hair_sallon::bridePicture(Sprite* new_hair_sallon::*slot) {
    if (char_color_check < 1 || char_color_check > 3) return "";
    const BrideRow& b = kBrides[char_color_check - 1];
    return slot == &S::body ? b.body : slot == &S::openEyes ? b.openEyes : slot == &S::closedEyes ? b.closedEyes : "";
}

void new_hair_sallon::addHair() {
    for (int side = 0; side < 2; ++side) companion[side] = addRow(kCompanionRows[side]);
    for (int side = 0; side < 2; ++side) braid[side] = addRow(kBraidRows[side]);
    for (int s : {R1, R2, R3, L1, L2, L3}) {
        const SectionRow& r = kSectionRows[s];
        section[s] = addRow({.picture = r.pictures[Natural][0], .at = r.at, .z = r.z});
    }
    for (int side = 0; side < 2; ++side) backLayer[side] = addRow(kBackLayerRows[side]);
    for (Sprite* hair : {companion[0], companion[1], braid[0], braid[1], backLayer[0], backLayer[1]})
        hair->setColor(kHairTint);
    for (Sprite* hair : section) hair->setColor(kHairTint);
}

void new_hair_sallon::addMarkers() {
    for (int s = 0; s < kSections; ++s) {
        const SectionRow& r = kSectionRows[s];
        marker[s] = addRow({.picture = r.markerPicture, .at = r.markerAt, .z = 11, .shown = false});
        marker[s]->setScale(sx, sy + 0.8f);
    }
}

void new_hair_sallon::addShelf() {
    rightArrow = addRow({.picture = "next.png", .at = {720, 285}, .z = 100});
    leftArrow = addRow({.picture = "next.png", .at = kParkedPoint, .z = 100});
    leftArrow->setFlipX(true);
    shelf.setArrows(rightArrow, design(720, 285), leftArrow, design(60, 285));
    for (int i = 0; i < kItems; ++i) {
        const ItemRow& r = kItemRows[i];
        const Button b = addButton(r.picture, r.at, 10, Fit::axes(), [this, callback = r.callback](MenuItem*) {
            (this->*callback)();
        });
        item[i] = b.item;
        item[i]->setTag(r.tag);
        itemMenu[i] = b.menu;
        shelf.add(r.page, itemMenu[i], design(r.at));
    }
    // A tool's item glows while the tool is selected: a hidden child behind the item's picture,
    // so it pages, hides and shows with it and leaves the item's box (what a tap hits) alone.
    for (const ToolRow& r : kToolRows) {
        MenuItemSprite* toolItem = item[r.item];
        Sprite* glow = Sprite::create("shelf_chosen_glow.png");
        const Size own = toolItem->getContentSize(), picture = glow->getContentSize();
        glow->setPosition(own.width / 2, own.height / 2);
        if (picture.width > 0) glow->setScale(std::max(own.width, own.height) * 1.1f / picture.width);
        glow->setVisible(false);
        toolItem->addChild(glow, -1, kSelectedGlowTag);
    }
    shelf.showPage(1);
}

void new_hair_sallon::addSwatches() {
    for (int i = 0; i < kSwatches; ++i) {
        const Button b = addButton(numbered("hairspa_color%d.png", i + 1), kParkedPoint, 10, Fit::axes(),
                                   [this](MenuItem* m) { more_color(m); });
        swatch[i] = b.item;
        swatch[i]->setTag(i + 1);
        swatchMenu[i] = b.menu;
        colours.add(i / kSwatchesPerPage + 1, b.menu, design(kSwatchXs[i % kSwatchesPerPage], kSwatchY));
    }
    colourRight = addRow({.picture = "next.png", .at = kParkedPoint, .z = 100});
    colourLeft = addRow({.picture = "next.png", .at = kParkedPoint, .z = 100});
    colourLeft->setFlipX(true);
    colours.setArrows(colourRight, design(kColourRightAt), colourLeft, design(kColourLeftAt));
}

// The stream belongs to this scene: nobody may reach it through the shared state once it goes.
void new_hair_sallon::onExit() {
    // The comparison protects a pointer that someone else has stored since; only this scene's own
    // stream is withdrawn.
    if (shower_partical_1 == stream) shower_partical_1 = nullptr;
    GameLayer::onExit();
}

new_hair_sallon::~new_hair_sallon() {
    // Covers a layer that is destroyed without having gone through onExit. After a normal exit the
    // comparison fails and nothing happens.
    if (stream && shower_partical_1 == stream) shower_partical_1 = nullptr;
}

// ---- the hair-state rules -----------------------------------------------------------------------

void new_hair_sallon::applyShortHairRule() {
    if (lengthLevel[R3] == Short) {
        section[R3]->setVisible(false);
        section[RB]->setVisible(false);
    }
    if (lengthLevel[L3] == Short) {
        section[L3]->setVisible(false);
        section[LB]->setVisible(false);
    }
}

void new_hair_sallon::resetHairView() {
    for (Sprite* s : section) s->setVisible(true);
    for (Sprite* b : braid) b->setVisible(false);
    // Must come last, because the first loop has just shown the sections that short hair keeps
    // hidden.
    applyShortHairRule();
}

// The eyeball and eyelash are separate sprites over the open eyes, so they have to go with them or
// they would show on closed lids.
void new_hair_sallon::setEyesOpen(bool open) {
    openEyes->setVisible(open);
    eyeball->setVisible(open);
    eyelash->setVisible(open);
    closedEyes->setVisible(!open);
}

void new_hair_sallon::showPicture(int s) {
    // A style or length outside the table leaves the present picture on the section.
    if (const char* p = picture(s, styleCode[s], lengthLevel[s])) section[s]->setTexture(p);
}

void new_hair_sallon::placeMarkers(const MarkerSet& set) {
    for (int s = 0; s < kSections; ++s) {
        const MarkerPlace& m = set[s];
        // Only x is tested, so a real place must have an x of 0 or more.
        if (m.at.x < 0) continue;
        marker[s]->setPosition(design(m.at));
        marker[s]->setRotation(m.rotation);
        // There is no matching step back: a place that is not wide keeps the scale the marker
        // already has, even an enlarged one.
        if (m.wide) marker[s]->setScale(sx + 1, sy + 3);
    }
}

void new_hair_sallon::companionsHome() {
    for (int side = 0; side < 2; ++side) companion[side]->setPosition(design(kCompanionHome[side]));
}

// ---- the shelf and the selections ------------------------------------------------------------------

void new_hair_sallon::method_hide_buttons() { shelf.hideAll(); }

// Touches only the enabled state. An item hidden by showItem stays hidden, which is why putBack
// calls both.
void new_hair_sallon::enableShelfItems(bool enabled) {
    for (MenuItemSprite* i : item) i->setEnabled(enabled);
}

// Dragging a tool locks the shelf: every item but the single braid's; the dryer only the double
// braid's.
void new_hair_sallon::disableShelfItemsForMove(Tool t) {
    // moveTool hides and disables the dryer's own item straight after this, so two items are out
    // of use during a dryer drag.
    if (t == Dryer) {
        item[DoubleBraidItem]->setEnabled(false);
        return;
    }
    for (int i = 0; i < kItems; ++i)
        if (i != SingleBraidItem) item[i]->setEnabled(false);
}

// Visibility and the enabled state change together, so a hidden item cannot be chosen.
void new_hair_sallon::showItem(Item i, bool shown) {
    item[i]->setVisible(shown);
    item[i]->setEnabled(shown);
}

void new_hair_sallon::select(Tool t) {
    const Selection* row = kSelections;
    while (row->tool != t) ++row;
    const Selection& s = *row;
    parkLabel();
    carried.choose(Tools::spriteAt<&S::toolSprite>(s.tool));
    markSelectedTools();
    if (s.resetsHairView) resetHairView();
    placeMarkers(*s.markers);
    if (s.companionsHome) companionsHome();
}

void new_hair_sallon::comb_method() {
    select(Comb);
    // The comb alone appears at once, on top of its shelf item, before any drag.
    toolSprite[Comb]->setPosition(itemMenu[CombItem]->getPosition());
}
void new_hair_sallon::dryer_method() { select(Dryer); }
void new_hair_sallon::sciccer_method() { select(Scissors); }
void new_hair_sallon::strgtner_method() { select(Straightener); }
void new_hair_sallon::culer_method() { select(Curler); }
void new_hair_sallon::smallrol_method() { select(SmallRoller); }
void new_hair_sallon::bigrol_method() { select(BigRoller); }
void new_hair_sallon::choticomb_method() { select(DoubleBraid); }
void new_hair_sallon::singlechoticomb_method() { select(SingleBraid); }

void new_hair_sallon::markSelectedTools() {
    for (int t = 0; t < kTools; ++t)
        if (Node* glow = item[kToolRows[t].item]->getChildByTag(kSelectedGlowTag)) glow->setVisible(toolFlag[t] != 0);
}

// Its flag is down already.
void new_hair_sallon::putBack(Tool t) {
    const ToolRow& r = kToolRows[t];
    enableShelfItems(true);
    parkTool(toolSprite[t]);
    showItem(r.item, true);
    markSelectedTools();
    setEyesOpen(true);
    if (r.putBackRule) (this->*r.putBackRule)();
}

// ---- touches ----------------------------------------------------------------------------------------

// Paging is first on every touch and never takes the touch for itself.
bool new_hair_sallon::turnShelf(Vec2 p) { return shelf.turn(p) || turnColourPage(p); }

void new_hair_sallon::touchBegan(Vec2 p) {
    turnShelf(p);
    if (toolFlag[Scissors]) {
        cutAttempt(p);
        return;
    }
    if (hits(closeButton, p)) {
        close();
        return;
    }
    // A prop picked up is what this touch carries, even where it lies over a selected tool (the
    // bottle's home covers the comb's item): the tool waits, as the table's order says.
    if (carried.pickUp(p)) return;
    if (colouringMode) colourTap(p);
}

void new_hair_sallon::touchMoved(Vec2 p) { carried.move(p); }

// The shelf locked, the tool's own item away, the tool (at the finger already) turned; then the
// tool's own rule.
void new_hair_sallon::moveTool(Tool t, Vec2 p) {
    const ToolRow& r = kToolRows[t];
    disableShelfItemsForMove(t);
    showItem(r.item, false);
    toolSprite[t]->setRotation(r.rotation);
    if (r.moved) (this->*r.moved)(p);
    else restyleMove(t, p);
}

void new_hair_sallon::touchEnded(Vec2 p) { carried.lift(p); }

// Only a lift there puts the scissors away.
bool new_hair_sallon::inShelfStrip(Vec2 p) { return p.y > 0 && p.y < 120 * sy; }
