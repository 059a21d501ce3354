#include "Design.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

#include "Capture.h"
#include "Numbered.h"
#include "SharedState.h"
#include "actions/CompositeActions.h"
#include "actions/IntervalActions.h"
#include "audio/AudioEngine.h"
#include "base/Log.h"
#include "demoClass.h"
#include "director/Director.h"
#include "platform/FileUtils.h"
#include "render/Image.h"
#include "render/TextureCache.h"

using namespace eng;

namespace {

constexpr const char* kButtonSound = "Button.m4a";
constexpr const char* kPaper = "Background_Drawing.png";

// Swatches 3 to 24; 1 is the eraser and 2 the rainbow.
constexpr Color3B kSwatchColours[Design::kSwatches - 2] = {
    {235, 0, 0},     {89, 100, 0},    {100, 150, 236}, {122, 0, 0},     {208, 28, 112},  {235, 138, 0},
    {231, 182, 1},   {227, 206, 100}, {0, 0, 0},       {120, 236, 50},  {32, 0, 236},    {30, 146, 146},
    {38, 170, 208},  {135, 36, 132},  {177, 0, 236},   {147, 40, 10},   {235, 36, 132},  {185, 133, 57},
    {222, 191, 163}, {230, 231, 131}, {122, 123, 124}, {38, 43, 26},
};
constexpr int kFirstSwatchTag = 2000, kFirstBrushTag = 1000;
constexpr int kBrushes = 12, kClipArts = 10;
constexpr int kHopTag = 0x40B;    // a swatch's hop
constexpr int kSlideTag = 0x51D;  // a new sticker's slide to the middle
constexpr int kRingTag = 0xC405;  // the ring that marks a strip's chosen item

// The eraser's stamps take coverage away from the canvas; every other swatch paints over it.
constexpr BlendFunc kEraseBlend{blend::ZERO, blend::ONE_MINUS_SRC_ALPHA};
constexpr BlendFunc kPaintBlend{blend::ONE, blend::ONE_MINUS_SRC_ALPHA};

// The rainbow brush: in each phase one channel moves by one a stamp until it reaches its end,
// which moves the phase on (red, then magenta, blue, cyan, green, yellow and red again).
struct RainbowPhase {
    int channel, step, end;
};
constexpr RainbowPhase kRainbowPhases[6] = {
    {2, +1, 255}, {0, -1, 0}, {1, +1, 255}, {2, -1, 0}, {0, +1, 255}, {1, -1, 0},
};

// A row of stamps is about one point apart; a move longer than any finger can make on the
// window (a host reporting a wild point) is stamped with this many at most.
constexpr int kMostStampsPerMove = 4096;

// Stickers: dragged only above the tool panels, pinched between the mean scale and three
// times it, and gathered at one point when they are added.
constexpr float kDragFloor = 310;
constexpr float kMostSticker = 3;
constexpr Vec2 kStickerHome{370, 450};

constexpr Vec2 kStripAt{100, 190};
constexpr float kStripSpacing = 10;  // times sx, whole points

float distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The chosen colour and brush wear a ring: a hidden child of every item of their strips, over
// the item's picture, so it moves and hops with it. The item's box (what a tap hits) is its own
// picture's: the ring changes no touch.
void addRing(MenuItem* item, const char* picture) {
    Sprite* ring = Sprite::create(picture);
    ring->setPosition(item->getContentSize().width / 2, item->getContentSize().height / 2);
    ring->setVisible(false);
    item->addChild(ring, 1, kRingTag);
}

void markChosen(QelScroll* strip, int tag) {
    if (!strip) return;
    for (Node* item : strip->row()->getChildren())
        if (Node* ring = item->getChildByTag(kRingTag)) ring->setVisible(item->getTag() == tag);
}

}  // namespace

// ---- layout tables ------------------------------------------------------------------------------

// The sprites in the order they are added, after the background and the canvas; the strips and
// the category bar follow them. The brush sits below the background: it is only ever stamped.
const GameLayer::Row<Design> Design::kElements[] = {
    {&Design::brush, {"Main_Brush_1.png", {0, 0}, -1, true, Fit::axes(), {255, 0, 0}}},
    {&Design::toolPanel, {"Mainpanel.png", {384, 64}}},
    {&Design::stripBacking, {"panel_down.png", {384, 189}}},
    {&Design::shareSprite, {"btn_Share.png", {700, 900}, 100, true, Fit::mean(2)}},
    {&Design::backSprite, {"menu.png", {80, 900}, 100, true, Fit::mean(2)}},
};

// The category bar's buttons by tag: the strips each shows (101 both colour rows). 105 clears.
namespace {
struct Category {
    int tag;
    QelScroll** strips[2];
};
const Category kCategories[] = {
    {101, {&Paint1_Button_Panel_Menu, &Paint2_Button_Panel_Menu}},
    {102, {&Brush_Button_Panel_Menu, nullptr}},
    {103, {&Buttons_Button_Panel_Menu, nullptr}},
    {104, {&Stickers_Button_Panel_Menu, nullptr}},
};

// The order in which every strip is hidden.
QelScroll** const kAllStrips[] = {&Brush_Button_Panel_Menu, &Paint1_Button_Panel_Menu, &Paint2_Button_Panel_Menu,
                                  &Buttons_Button_Panel_Menu, &Stickers_Button_Panel_Menu};

// The picture strips: a numbered picture set, the first item's tag and the item callback.
struct PictureStrip {
    QelScroll** global;
    const char* pattern;
    int count, firstTag;
    void (Design::*callback)(MenuItem*);
};
const PictureStrip kBrushStrip{&Brush_Button_Panel_Menu, "Main_Brush_%d.png", kBrushes, 1001,
                               &Design::Brush_Menu_Touch};
const PictureStrip kClipArtStrips[] = {
    {&Buttons_Button_Panel_Menu, "Category1_Clip_Art_%d.png", kClipArts, 3001, &Design::Buttons_Menu_Touch},
    {&Stickers_Button_Panel_Menu, "Category2_Clip_Art_%d.png", kClipArts, 4001, &Design::Stickers_Menu_Touch},
};
}  // namespace

// ---- build --------------------------------------------------------------------------------------

bool Design::init() {
    initFrame("Brindelle_Design");
    demoClass::ShowFullScreenAd();

    category = 1;
    stickers = 0;
    selected = 0;
    rainbow[0] = 255, rainbow[1] = 0, rainbow[2] = 0;
    phase = 1;
    gesture = 1;

    background = makeBackground();
    background->setPosition(windowCentre());
    addChild(background, 0);
    canvas = RenderTexture::create(int(winSize.width), int(winSize.height), RenderTexture::PixelFormat::RGBA8888);
    canvas->setPosition(windowCentre());
    canvas->clear(0, 0, 0, 0);
    addChild(canvas, 0);
    addRows(kElements);
    // The two panels are stretched a little more across than up.
    toolPanel->setScale(1.2f * sx, 1.15f * sy);
    stripBacking->setScale(1.2f * sx, 1.15f * sy);
    addStrips();

    Hide_All_Panel();
    for (QelScroll* strip : {Paint1_Button_Panel_Menu, Paint2_Button_Panel_Menu}) showStrip(strip);
    quietPromotion();
    return true;
}

// The dress-up room's picture when there is one that can be read, the plain paper otherwise.
// It is decoded here, not taken from the texture cache: the file changes between visits.
Sprite* Design::makeBackground() {
    const std::string path = Director::getInstance()->getFileUtils()->writablePath() + kSavedPicture;
    if (std::exchange(paperNextTime, false)) {
        log("Design: %s is an earlier picture, painting on %s", kSavedPicture, kPaper);
        return Sprite::create(kPaper);
    }
    if (!FileUtils::exists(path)) {
        log("Design: no %s in the writable directory, painting on %s", kSavedPicture, kPaper);
        return Sprite::create(kPaper);
    }
    std::string why;
    const Image picture = Image::load(path, &why);
    if (picture.empty()) {
        log("Design: %s cannot be read (%s), painting on %s", kSavedPicture, why.c_str(), kPaper);
        return Sprite::create(kPaper);
    }
    return Sprite::createWithTexture(Texture::createFromImage(picture), kSavedPicture);
}

QelScroll* Design::addStrip(const std::vector<MenuItem*>& items) {
    QelScroll* strip = QelScroll::create(items, int(kStripSpacing * sx), design(kStripAt), QelScroll::kHorizontal);
    addChild(strip, 0);
    return strip;
}

// Both colour rows show the eraser and the rainbow first. The lower row shows the pencils
// tinted with their colours (the stored colour ends as the last one's); the upper row lies
// over it with the pencils' outlines and takes the taps.
std::vector<MenuItem*> Design::swatchItems(bool upper) {
    std::vector<MenuItem*> items;
    for (int n = 1; n <= kSwatches; ++n) {
        const char* picture = n == kEraser ? "eraser.png"
                              : n == kRainbow ? "multicolor.png"
                              : upper ? "pencil-icon02.png"
                                      : "pencil-icon01.png";
        MenuItem::Callback tap;
        if (upper) tap = [this](MenuItem* item) { Paint1_Menu_Touch(item); };
        auto* item = MenuItemSprite::create(picture, picture, tap);
        item->setScale(sx, sy);
        item->setTag(kFirstSwatchTag + n);
        if (upper) addRing(item, "canvas_chosen_ring.png");
        if (!upper && n > kRainbow) {
            stored = kSwatchColours[n - 3];
            item->setColor(stored);
        }
        items.push_back(item);
    }
    return items;
}

void Design::addStrips() {
    Paint1_Button_Panel_Menu = addStrip(swatchItems(false));
    // The lower row never claims a tap: the upper row's swatch over it must get every one,
    // whatever the order among menus of equal priority. It still follows drags.
    Paint1_Button_Panel_Menu->row()->setEnabled(false);
    Paint2_Button_Panel_Menu = addStrip(swatchItems(true));
    addCategoryBar();
    auto pictures = [this](const PictureStrip& strip) {
        std::vector<MenuItem*> items;
        for (int d = 1; d <= strip.count; ++d) {
            const std::string picture = numbered(strip.pattern, d);
            auto* item = MenuItemSprite::create(picture, picture,
                                                [this, cb = strip.callback](MenuItem* i) { (this->*cb)(i); });
            item->setScale(sx, sy);
            item->setTag(strip.firstTag + d - 1);
            if (strip.global == kBrushStrip.global) addRing(item, "canvas_chosen_brush_ring.png");
            items.push_back(item);
        }
        *strip.global = addStrip(items);
    };
    pictures(kBrushStrip);
    for (const PictureStrip& strip : kClipArtStrips) pictures(strip);
    // The canvas starts with the first brush (its red is no swatch's colour).
    markChosen(Brush_Button_Panel_Menu, kFirstBrushTag + 1);
}

void Design::addCategoryBar() {
    std::vector<MenuItem*> items;
    for (int d = 1; d <= 5; ++d) {
        const std::string picture = numbered("Mainpanel_%d_paint.png", d);
        auto* item = MenuItemSprite::create(picture, picture, [this](MenuItem* i) { Scrolling_Menu_Touch(i); });
        item->setScale(sx, sy);
        item->setTag(100 + d);
        items.push_back(item);
    }
    categoryBar = QelScrollingMenu::createWithArray(items);
    categoryBar->alignItemsHorizontallyWithPadding(35);
    categoryBar->setPosition(design(384, 65));
    addChild(categoryBar, 0);
}

void Design::onExit() {
    // A canvas built to replace this one has set the globals already: leave its strips alone.
    for (QelScroll** strip : kAllStrips)
        if (*strip && (*strip)->getParent() == this) *strip = nullptr;
    GameLayer::onExit();
}

// ---- strips and the category bar ------------------------------------------------------------------

void Design::showStrip(QelScroll* strip) {
    strip->applyHidden(false);
    strip->touchOff(false);
}

void Design::Hide_All_Panel() {
    for (QelScroll** strip : kAllStrips) {
        (*strip)->applyHidden(true);
        (*strip)->touchOff(true);
        (*strip)->resetPosition();
    }
}

void Design::Scrolling_Menu_Touch(MenuItem* item) {
    audio()->playEffect(kButtonSound);
    if (item->getTag() == kClearTag) {
        clearCanvas();
        return;
    }
    for (const Category& c : kCategories) {
        if (c.tag != item->getTag()) continue;
        Hide_All_Panel();
        for (QelScroll** strip : c.strips)
            if (strip) showStrip(*strip);
        category = c.tag - 100;
    }
}

// The painting goes; the stickers leave the window but stay, with their tags, so the next one
// still takes the next tag.
void Design::clearCanvas() {
    canvas->clear(0, 0, 0, 0);
    for (int t = kFirstStickerTag; t < kFirstStickerTag + stickers; ++t)
        if (Node* s = getChildByTag(t)) {
            s->stopActionByTag(kSlideTag);  // or it slides back into the picture
            park(s);
        }
}

void Design::Paint1_Menu_Touch(MenuItem* item) {
    audio()->playEffect(kButtonSound);
    const int n = item->getTag() - kFirstSwatchTag;
    if (n < 1 || n > kSwatches) return;
    hop(n);
    markChosen(Paint2_Button_Panel_Menu, item->getTag());
    rainbowOn = n == kRainbow;
    if (n > kRainbow) stored = kSwatchColours[n - 3];
    brush->setColor(stored);
    brush->setBlendFunc(n == kEraser ? kEraseBlend : kPaintBlend);
}

// The swatch jumps up in both rows and drops back at once. A swatch tapped again in mid-hop
// starts afresh from its row's line (items lie at y 0 of their row): two jumps running at
// once would leave it hanging above the others.
void Design::hop(int swatch) {
    for (QelScroll* strip : {Paint1_Button_Panel_Menu, Paint2_Button_Panel_Menu}) {
        Node* item = strip->row()->getChildByTag(kFirstSwatchTag + swatch);
        if (!item) continue;
        item->stopActionByTag(kHopTag);
        item->setPosition(item->getPositionX(), 0);
        Action* jump = Sequence::create({JumpBy::create(0.15f, {0, 25 * sy}, 15 * sy, 1),
                                         JumpBy::create(0, {0, -25 * sy}, 15 * sy, 1)});
        jump->setTag(kHopTag);
        item->runAction(jump);
    }
}

void Design::Brush_Menu_Touch(MenuItem* item) {
    audio()->playEffect(kButtonSound);
    const int n = item->getTag() - kFirstBrushTag;
    if (n < 1 || n > kBrushes) return;
    markChosen(Brush_Button_Panel_Menu, item->getTag());
    brush->setTexture(numbered("Main_Brush_%d.png", n));  // colour and blend stay
}

void Design::Buttons_Menu_Touch(MenuItem* item) {
    audio()->playEffect(kButtonSound);
    placeSticker("Category1_Clip_Art_%d.png", item->getTag() - 3000);
}

void Design::Stickers_Menu_Touch(MenuItem* item) {
    audio()->playEffect(kButtonSound);
    placeSticker("Category2_Clip_Art_%d.png", item->getTag() - 4000);
}

// A new sticker starts where its item was tapped and slides to the middle of the picture.
void Design::placeSticker(const char* pattern, int number) {
    if (number < 1 || number > kClipArts) return;
    Sprite* s = Sprite::create(numbered(pattern, number));
    s->setPosition(getposX, getposY);
    s->setScale(sx, sy);
    addChild(s, 0, kFirstStickerTag + stickers);
    Action* slide = MoveTo::create(0.5f, design(kStickerHome));
    slide->setTag(kSlideTag);
    s->runAction(slide);
    ++stickers;
}

Sprite* Design::sticker(int stickerTag) const { return dynamic_cast<Sprite*>(getChildByTag(stickerTag)); }

void Design::Change_Color_Scheduler() {
    const RainbowPhase& p = kRainbowPhases[phase - 1];
    rainbow[p.channel] += p.step;
    if (rainbow[p.channel] == p.end) phase = phase % 6 + 1;
    brush->setColor(rainbowColour());
}

// ---- share ----------------------------------------------------------------------------------------

// The painted picture without the controls, at the layer's own size, over "Image_Save.png".
void Design::share() {
    audio()->playEffect(kButtonSound);
    Director::getInstance()->getTextureCache()->removeAll();
    const float oldScaleX = getScaleX(), oldScaleY = getScaleY();
    setScale(1);
    std::vector<std::pair<Node*, bool>> controls;
    for (Node* n : std::initializer_list<Node*>{backSprite, shareSprite, toolPanel, stripBacking, categoryBar})
        controls.push_back({n, n->isVisible()});
    for (QelScroll** strip : kAllStrips) controls.push_back({*strip, (*strip)->isVisible()});
    for (auto& [n, shown] : controls) n->setVisible(false);
    // Opaque: the picture is what the share sheet and the next canvas show, not a layer.
    const bool saved = captureNode(this, winSize, kSavedPicture, false);
    for (auto& [n, shown] : controls) n->setVisible(shown);
    setScale(oldScaleX, oldScaleY);
    if (!saved) {
        log("Design: %s could not be written; nothing to share", kSavedPicture);
        return;
    }
    demoClass::Open_Share_Sheet();
}

// ---- touches --------------------------------------------------------------------------------------

void Design::touchesBegan(const TouchSet& touches) {
    if (touches.empty()) return;
    for (Touch* t : touches) fingersDown.insert(t->getId());
    Touch* touch = touches.front();
    lastTouch = toLayer(touch->getLocation());
    // A finger on the share or back sprite does only that, to its end.
    if (hits(shareSprite, lastTouch)) {
        spentFingers.insert(touch->getId());
        share();
        return;
    }
    if (hits(backSprite, lastTouch)) {
        spentFingers.insert(touch->getId());
        method_golevelscreen();
        return;
    }
    // A finger that lands on a shown strip drags the strip. Painted there, its stroke would lie
    // unseen under the strip until the shared picture showed it.
    if (dragsAStrip(touch)) {
        spentFingers.insert(touch->getId());
        return;
    }
    if (selectSticker(lastTouch)) stickerFinger = touch->getId();
    if (touches.size() == 2) gesture = 2;
    else if (selected == 0) stamp(lastTouch);
}

bool Design::dragsAStrip(const Touch* touch) const {
    for (QelScroll** strip : kAllStrips)
        if (*strip && (*strip)->draggingFinger() == touch->getId()) return true;
    return false;
}

// The most recently added sticker under the point wins.
bool Design::selectSticker(Vec2 p) {
    bool hit = false;
    for (int t = kFirstStickerTag; t < kFirstStickerTag + stickers; ++t)
        if (Node* s = getChildByTag(t); s && hits(s, p)) {
            selected = t;
            hit = true;
        }
    return hit;
}

void Design::stamp(Vec2 p) {
    canvas->begin();
    brush->setPosition(p);
    canvas->visitNode(brush);
    canvas->end();
}

void Design::touchesMoved(const TouchSet& touches) {
    TouchSet live;
    for (Touch* t : touches)
        if (!spentFingers.count(t->getId())) live.push_back(t);
    if (live.empty()) return;
    if (selected == 0) paintStroke(live.front());
    else moveSticker(live);
    lastTouch = toLayer(live.front()->getLocation());
}

// Stamps from the previous point to the current one, both included when the distance is whole,
// about a point apart; the newest stamp is at the finger.
void Design::paintStroke(Touch* touch) {
    const Vec2 current = toLayer(touch->getLocation()), previous = toLayer(touch->getPreviousLocation());
    const float d = distance(current, previous);
    if (!std::isfinite(d)) {
        log("Design: a move to a point that is not on the window is not painted");
        return;
    }
    int last = int(std::min(std::floor(d), float(kMostStampsPerMove)));
    // Spaced d apart as a rule; a capped move spreads its stamps over the whole way.
    float span = d;
    if (float(last) < std::floor(d)) {
        log("Design: a move of %.0f points is painted with %d stamps", double(d), kMostStampsPerMove);
        span = float(last);
    }
    canvas->begin();
    for (int n = last; n >= 0; --n) {
        brush->setPosition(span > 0 ? current + (previous - current) * (float(n) / span) : current);
        canvas->visitNode(brush);
        if (rainbowOn) Change_Color_Scheduler();
    }
    canvas->end();
}

void Design::moveSticker(const TouchSet& touches) {
    Sprite* s = sticker(selected);
    if (!s) return;
    const Vec2 p = toLayer(touches.front()->getLocation());
    if (touches.size() == 2 && hits(s, p)) {
        gesture = 2;
        s->stopActionByTag(kSlideTag);  // caught on its way to the middle: the fingers have it
        pinch(s, touches[0], touches[1]);
        return;
    }
    if (gesture != 1) return;
    // Only the finger that took it drags it: another finger's moves would make it jump between
    // the two.
    auto own = std::find_if(touches.begin(), touches.end(), [this](Touch* t) { return t->getId() == stickerFinger; });
    if (own == touches.end()) return;
    const Vec2 at = toLayer((*own)->getLocation());
    s->stopActionByTag(kSlideTag);
    if (at.y > kDragFloor * sy) s->setPosition(at);
    // It faces the way it is dragged: mirrored going right, as drawn otherwise.
    s->setFlipX(at.x - toLayer((*own)->getPreviousLocation()).x > 0);
}

// Scales by how far the fingers spread since the last move, kept between the mean scale and
// three times it, and keeps the sticker where it sat between the two fingers.
void Design::pinch(Sprite* s, Touch* a, Touch* b) {
    const Vec2 a1 = toLayer(a->getLocation()), a0 = toLayer(a->getPreviousLocation());
    const Vec2 b1 = toLayer(b->getLocation()), b0 = toLayer(b->getPreviousLocation());
    const float now = distance(a1, b1), before = distance(a0, b0);
    float k = now <= 0 || before <= 0 ? 1 : now / before;
    if (!std::isfinite(k)) k = 1;
    const float oldScale = s->getScale();
    const float newScale = std::clamp(oldScale * k, meanScale(), kMostSticker * meanScale());
    const float r = newScale / oldScale;
    const Vec2 at = s->getPosition();
    const Vec2 viaA = a1 + (at - a0) * r, viaB = b1 + (at - b0) * r;
    s->setScale(newScale);
    s->setPosition((viaA + viaB) * 0.5f);
}

void Design::touchesEnded(const TouchSet& touches) { liftFinger(touches); }
void Design::touchesCancelled(const TouchSet& touches) { liftFinger(touches); }

void Design::liftFinger(const TouchSet& touches) {
    for (Touch* t : touches) {
        fingersDown.erase(t->getId());
        spentFingers.erase(t->getId());
    }
    // The sticker is let go; a finger still down was moving it, not painting.
    if (selected != 0) spentFingers.insert(fingersDown.begin(), fingersDown.end());
    selected = 0;
    stickerFinger = -1;
    gesture = 1;
}
