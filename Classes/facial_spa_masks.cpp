// The facial spa's cream masks: painting them on through the face snapshot, rinsing them off
// with the hand shower, drying the drops with the towel.
#include <algorithm>

#include "base/Log.h"
#include "director/Director.h"
#include "facial_spa.h"
#include "render/Renderer.h"
#include "render/TextureCache.h"

using namespace eng;

namespace {

// Design points, in list order; the coverage of every cream is measured on them.
const Vec2 kHiddenPointAt[facial_spa::kHiddenPoints] = {
    {380.06f, 704.57f}, {431.93f, 678.63f}, {471.91f, 636.70f}, {328.19f, 687.71f}, {279.23f, 648.81f},
    {375.08f, 651.83f}, {373.03f, 595.86f}, {375.08f, 529.94f}, {374.11f, 473.96f}, {369.03f, 419.07f},
    {326.13f, 463.16f}, {276.21f, 452.13f}, {229.31f, 457.10f}, {190.41f, 481.09f}, {201.43f, 413.23f},
    {246.27f, 404.15f}, {296.20f, 408.26f}, {303.22f, 359.20f}, {253.30f, 356.17f}, {222.28f, 360.28f},
    {296.20f, 306.25f}, {253.30f, 317.27f}, {308.19f, 265.40f}, {353.15f, 255.46f}, {401.02f, 258.49f},
    {450.94f, 294.36f}, {379.08f, 369.14f}, {440.89f, 361.36f}, {447.92f, 406.10f}, {497.84f, 441.11f},
    {540.74f, 422.09f}, {554.79f, 468.99f}, {499.79f, 389.24f}, {512.86f, 356.17f}, {478.82f, 325.27f},
    {421.01f, 455.16f},
};

const Vec2 kDropAt[facial_spa::kDrops] = {
    {377, 481}, {347, 667}, {235, 404}, {273, 338}, {374, 257}, {458, 435},
    {533, 403}, {480, 639}, {301, 640}, {478, 318}, {473, 290},
};

// A drop that the towel has almost wiped away goes at once.
constexpr uint8_t kDropNearlyDry = 16;
// The mask of a painted blue or foundation cream counts as rinsed once this faint.
constexpr uint8_t kMaskNearlyGone = 6;
constexpr int kRinseStep = 4;

uint8_t fallen(uint8_t opacity, int by) { return uint8_t(std::max(0, int(opacity) - by)); }

}  // namespace

void facial_spa::addDrops() {
    for (int i = 0; i < kDrops; ++i)
        drops[i] = addRow({.picture = "waterdrop11_ipad.png", .at = kDropAt[i], .z = 50, .fit = Fit::mean(), .opacity = 0});
    for (Sprite*& w : wipes)
        w = addRow({.picture = "towel_move_ipad.png", .at = kParkedPoint, .z = 50, .shown = false, .fit = Fit::mean()});
}

// ---- the snapshot -------------------------------------------------------------------------

facial_spa::~facial_spa() {
    if (watchingContext && Director::exists()) Director::getInstance()->removeContextRestoreHook(this);
}

namespace {
// The cache keeps one bride's face at a time, under one name: keeping another replaces it.
const char* const kKeptFace = "facial_spa face";
std::string gKeptFaceOf;  // the picture of the bride whose face it is
}  // namespace

void facial_spa::showFace() {
    TextureCache* cache = Director::getInstance()->getTextureCache();
    Texture* face = cache->kept(kKeptFace);
    if (face && gKeptFaceOf == bride->pictureFile()) {
        // Every build paints the same face for a bride: the snapshot waits for the first repaint.
        startOver();
        keptFace = RefPtr<Sprite>(Sprite::createWithTexture(face));
        // Kept in GL's row order and flipped as the snapshot's own sprite is, so that a
        // window of any size samples it exactly as it would sample the snapshot.
        keptFace->setFlipY(true);
        keptFace->setPosition(windowCentre());
        keptFace->setBlendFunc(snapshot->getSprite()->getBlendFunc());
        return;
    }
    reset();
    gKeptFaceOf = bride->pictureFile();
    cache->keep(kKeptFace, Texture::createFromImage(snapshot->newImage(false)));
}

void facial_spa::startOver() {
    seeThrough = {};
    snapshotClear = false;
    keptFace.reset();
    if (!watchingContext) {
        // A lost context takes the snapshot's pixels with it unless a copy was kept: it may come
        // back transparent anywhere, so everything under it is drawn until the next repaint.
        Director::getInstance()->addContextRestoreHook(this, [this] { seeThrough = snapshot->boundingBox(); });
        watchingContext = true;
    }
}

void facial_spa::reset() {
    startOver();
    snapshot->beginWithClear(0, 0, 0, 1);
    // Blue's dirt goes on twice, the second time over everything.
    for (Node* n : {(Node*)background, (Node*)bride, (Node*)headTowel, (Node*)lips, (Node*)eyeBack,
                    (Node*)eyeballs, (Node*)dirty4, (Node*)dirty3, (Node*)dirty1, (Node*)dirty2,
                    (Node*)eyeOutline, (Node*)eyebrows, (Node*)shelf, (Node*)dirty4})
        snapshot->visitNode(n);
    snapshot->end();
}

// One stamp of the eraser: only the snapshot's alpha is written, so the face's colours stay
// and the mask shows through wherever the alpha goes.
void facial_spa::eraseAt(Vec2 p) {
    eraser->setPosition(p);
    eraser->setRotation(float(Director::getInstance()->getRandom().below(360)));
    stamp();
}

void facial_spa::stamp() {
    keptFace.reset();  // never drawn over: a cream's choice repaints the snapshot first
    snapshot->setColorMask(false, false, false, true);
    snapshot->visitNode(eraser);
    snapshot->setColorMask(true, true, true, true);
    // The snapshot's space is the layer's (both cover the window from its corner).
    const Rect box = eraser->boundingBox();
    if (seeThrough.size.width <= 0 || seeThrough.size.height <= 0) {
        seeThrough = box;
        return;
    }
    const float x0 = std::min(seeThrough.minX(), box.minX()), y0 = std::min(seeThrough.minY(), box.minY());
    const float x1 = std::max(seeThrough.maxX(), box.maxX()), y1 = std::max(seeThrough.maxY(), box.maxY());
    seeThrough = Rect(x0, y0, x1 - x0, y1 - y0);
}

void facial_spa::drawTexture() {
    if (const int i = creamIndex(brushHeld); i >= 0) paintedMarker[i] = true;
    snapshot->begin();
    stamp();
    snapshot->end();
}

void facial_spa::clearSnapshot() {
    keptFace.reset();
    snapshot->clear(0, 0, 0, 0);
    snapshotClear = true;
}

void facial_spa::visit(Renderer& renderer, const Affine& parentWorld) {
    if (!isVisible()) return;
    const Affine world = parentWorld * nodeToParentTransform();
    const std::vector<Node*> children = sortedChildren();
    // Under an opaque snapshot nothing shows; a cleared one shows everything and is not drawn.
    const bool covering = snapshot->isVisible() && !snapshotClear &&
                          std::find(children.begin(), children.end(), snapshot) != children.end();
    const bool anyShows = seeThrough.size.width > 0 && seeThrough.size.height > 0;
    bool under = covering, drewSelf = false;
    if (covering && anyShows) renderer.setClip(world.applyRect(seeThrough));
    for (Node* child : children) {
        if (!drewSelf && child->getZOrder() >= 0) {
            draw(renderer, world);
            drewSelf = true;
        }
        if (child == snapshot) {
            if (under && anyShows) renderer.clearClip();
            under = false;
            if (snapshotClear) continue;
            if (keptFace) {
                keptFace->visit(renderer, world);
                continue;
            }
        }
        if (!under || anyShows) child->visit(renderer, world);
    }
    if (!drewSelf) draw(renderer, world);
}

// ---- hidden points ------------------------------------------------------------------------

void facial_spa::Arrange_Hidden_Points() {
    hiddenPointList.clear();
    for (int i = 0; i < kHiddenPoints; ++i) {
        hiddenPointList.push_back(design(kHiddenPointAt[i]));
        hiddenPoints[i] = addRow(
            {.picture = "dirty_pimple_ipad.png", .at = kHiddenPointAt[i], .z = 1000, .fit = Fit::axes(1.5f), .opacity = 0});
    }
}

// A point is covered while its sprite is marked invisible.
void facial_spa::InterSect_Hidden_Points(Sprite* marker) {
    for (Sprite* point : hiddenPoints)
        if (overlaps(point, marker)) point->setVisible(false);
}

bool facial_spa::Check_Hidden_Points() {
    const int covered = int(std::count_if(std::begin(hiddenPoints), std::end(hiddenPoints),
                                          [](const Sprite* s) { return !s->isVisible(); }));
    log("%d of %lu", covered, static_cast<unsigned long>(hiddenPointList.size()));
    return covered >= int(hiddenPointList.size()) - 1;
}

void facial_spa::Reset_Hidden_Points() {
    for (Sprite* point : hiddenPoints) point->setVisible(true);
}

// ---- painting -----------------------------------------------------------------------------

void facial_spa::brushTaken() {
    currentCream = brushHeld;
    reorderChild(brushes[creamIndex(brushHeld)], 500);
    mask->setOpacity(255);
}

void facial_spa::paint(Vec2 p) {
    const int c = creamIndex(brushHeld);
    const Cream& cream = kCreamTable[c];
    const Vec2 from = previousBrushPoint;
    const float d = from.distance(p);
    snapshot->begin();
    if (d > 1)
        for (int i = 0; i < int(d); ++i) eraseAt(from + (p - from) * (float(i) / d) + design(cream.eraserOffset));
    snapshot->end();

    for (int i = 0; i < kCreams; ++i)
        if (i == c) brushes[i]->setPosition(p);
        else park(brushes[i]);
    tipMarker->setPosition(p + design(cream.markerOffset));
    InterSect_Hidden_Points(tipMarker);
    if (!Check_Hidden_Points()) return;
    paintedMarker[c] = true;
    celebrate(painted[c]);
    // The whole mask shows; the points start over for the next cream.
    clearSnapshot();
    Reset_Hidden_Points();
}

// ---- rinsing ------------------------------------------------------------------------------

void facial_spa::check_showeropacity() {
    for (Sprite* d : drops) d->setOpacity(d->getOpacity() < 250 ? uint8_t(d->getOpacity() + 5) : uint8_t(255));
}

// The shower in use counts as used even when it is held too high to rinse.
bool facial_spa::showerLowEnough(Vec2 p) {
    lastShowerUsed = showerHeld;
    return !(p.y > 450 * sy);
}

void facial_spa::rinse(Vec2) {
    spray->setVisible(true);
    const Vec2 at = showers[creamIndex(showerHeld)]->getPosition();
    spray->setPosition(at + design(-140, 275));
    rinseMarker->setPosition(at + design(-100, 250));
    check_showeropacity();
    const bool soaked = std::all_of(std::begin(drops), std::end(drops), [](const Sprite* d) { return d->getOpacity() == 255; });
    for (int id : {kRed, kGreen})
        if (showerHeld == id && soaked) celebrate(rinsed[creamIndex(id)]);
    // The blue and foundation masks count as rinsed once they have faded away.
    for (int id : {kBlue, kFoundation}) {
        const int c = creamIndex(id);
        if (!paintedMarker[c]) continue;
        if (mask->getOpacity() < kMaskNearlyGone) {
            mask->setOpacity(0);
            celebrate(rinsed[c]);
        } else {
            mask->setOpacity(uint8_t(mask->getOpacity() - 1));
        }
    }
}

void facial_spa::showerPutBack() { spray->setPosition(design(parked::kSpaSpray)); }

// The mask and its cream's dirt fade together under the shower, 4 steps an event.
void facial_spa::rinseMask() {
    if (!showerHeld || currentCream != showerHeld || !overlaps(rinseMarker, mask)) return;
    const uint8_t opacity = uint8_t(rinseCounter & 0xFF);
    mask->setOpacity(opacity);
    dirtyLayerOf(showerHeld)->setOpacity(opacity);
    if (rinseCounter <= 0) finishRinse(showerHeld);
    else rinseCounter -= kRinseStep;
}

void facial_spa::finishRinse(int cream) {
    rinseCounter = 255;
    showers[creamIndex(cream)]->setPosition(design(kShowerAfterRinse));
    brushHeld = 0;
    Sprite* dirt = dirtyLayerOf(cream);
    dirt->setOpacity(0);
    if (cream == kFoundation) dirt->setPosition(kToolRest);
    else park(dirt);
    mask->setOpacity(255);
    reset();
}

// Closing a painted cream takes its dirt away with it.
void facial_spa::parkDirtyLayer(int cream) {
    dirtyLayerOf(cream)->setPosition(cream == kFoundation ? parked::kSpaTools : parked::kSpaDirt);
}

// ---- drying -------------------------------------------------------------------------------

// Blue's wipe shows as soon as its towel is taken; the others' at the first move.
void facial_spa::towelTaken() {
    if (towelHeld == kBlue) wipes[creamIndex(kBlue)]->setVisible(true);
}

void facial_spa::wipe(Vec2 p) {
    const int t = creamIndex(towelHeld);
    towels[t]->setVisible(false);
    wipes[t]->setVisible(true);
    wipes[t]->setPosition(p);
    // The towel dries for the cream whose brush or shower was used last, with that cream's wipe.
    for (int c = 0; c < kCreams; ++c)
        if (creamId(c) == brushHeld || creamId(c) == lastShowerUsed) return water_drop_opacitydown(creamId(c));
}

void facial_spa::water_drop_opacitydown(int cream) {
    const int c = creamIndex(cream);
    if (c < 0) return;
    Sprite* w = wipes[c];
    const int step = cream == kBlue ? 50 : 3;
    for (Sprite* d : drops) {
        if (!overlaps(d, w)) continue;
        // Falling past zero would wrap a nearly dry drop round to nearly full.
        d->setOpacity(d->getOpacity() < kDropNearlyDry ? uint8_t(0) : fallen(d->getOpacity(), step));
    }
    if (std::all_of(std::begin(drops), std::end(drops), [](const Sprite* d) { return d->getOpacity() == 0; }))
        celebrate(dried[c]);
}
