// The design canvas, the last stop of the road: the picture of the dressed bride (the file
// "Image_Save.png" that the dress-up room leaves in the writable directory, or plain paper
// when there is none) under a transparent canvas that the player paints on with twelve brush
// shapes, twenty-two colours, an eraser and a rainbow brush; clip-art stickers from two themes
// that are dragged (they turn to face the drag) and pinched with two fingers; a clear button;
// and a share button that writes the painted picture over "Image_Save.png" and hands it to the
// host's share sheet.
//
// The five tool strips are paged scroll views (QelScroll) reachable through the shared globals
// Paint1/Paint2/Brush/Buttons/Stickers_Button_Panel_Menu; the category bar is a scrolling menu.
// The strips and the bar take their touches first; what reaches the layer is a finger on the
// canvas, on a sticker, or on the share and back sprites, which the layer hit-tests itself. A
// finger that lands in a shown strip's band (between its items, say) drags only the strip.
//
// Painting: the brush sprite is never shown, only stamped into the canvas (a render texture):
// once where a finger lands, then a row of stamps about one point apart along every move. The
// eraser is the same brush with a blend that takes coverage away instead of adding colour.
//
// Every finger matters here (two of them pinch a sticker), so the layer takes whole touch sets.
#pragma once
#include <set>
#include <vector>

#include "GameLayer.h"
#include "QelScroll.h"
#include "QelScrollingMenu.h"
#include "input/Touch.h"
#include "scene/RenderTexture.h"
#include "scene/Sprite.h"

class Design : public GameLayer {
public:
    static Design* create() { return createLayer<Design>(); }
    static eng::Scene* scene() { return sceneWith<Design>(); }
    bool init() override;
    const char* className() const override { return "Design"; }
    void onExit() override;

    static constexpr int kSwatches = 24;
    static constexpr int kEraser = 1, kRainbow = 2;
    static constexpr int kFirstStickerTag = 999999;
    static constexpr int kClearTag = 105;
    // The next canvas paints on its own paper whatever "Image_Save.png" holds: the dress-up
    // room could neither write this visit's picture nor remove the one of an earlier visit.
    static void paintOnPaperNextTime() { paperNextTime = true; }

    // ---- callbacks of the strips and the category bar -------------------------------------
    void Scrolling_Menu_Touch(eng::MenuItem* item);
    void Paint1_Menu_Touch(eng::MenuItem* item);
    void Brush_Menu_Touch(eng::MenuItem* item);
    void Buttons_Menu_Touch(eng::MenuItem* item);
    void Stickers_Menu_Touch(eng::MenuItem* item);
    void Hide_All_Panel();
    // One step of the rainbow, given to the brush.
    void Change_Color_Scheduler();

    void touchesBegan(const eng::TouchSet& touches) override;
    void touchesMoved(const eng::TouchSet& touches) override;
    void touchesEnded(const eng::TouchSet& touches) override;
    void touchesCancelled(const eng::TouchSet& touches) override;

    // ---- what tests look at ---------------------------------------------------------------
    eng::Sprite* sticker(int tag) const;
    eng::Color3B storedColour() const { return stored; }
    eng::Color3B rainbowColour() const { return {uint8_t(rainbow[0]), uint8_t(rainbow[1]), uint8_t(rainbow[2])}; }
    int rainbowPhase() const { return phase; }
    bool isRainbowOn() const { return rainbowOn; }
    int shownCategory() const { return category; }
    int stickerCount() const { return stickers; }
    int selectedSticker() const { return selected; }
    int gestureMode() const { return gesture; }

    eng::Sprite *background = nullptr, *brush = nullptr, *toolPanel = nullptr, *stripBacking = nullptr;
    eng::Sprite *shareSprite = nullptr, *backSprite = nullptr;
    eng::RenderTexture* canvas = nullptr;
    QelScrollingMenu* categoryBar = nullptr;

private:
    static const Row<Design> kElements[];

    eng::Sprite* makeBackground();
    void addStrips();
    QelScroll* addStrip(const std::vector<eng::MenuItem*>& items);
    std::vector<eng::MenuItem*> swatchItems(bool upper);
    void addCategoryBar();
    void showStrip(QelScroll* strip);

    void share();
    void clearCanvas();
    void placeSticker(const char* pattern, int number);
    void hop(int swatch);

    eng::Vec2 toLayer(eng::Vec2 gl) const { return convertToNodeSpace(gl); }
    bool dragsAStrip(const eng::Touch* touch) const;
    // Whether a sticker lies under the point (the newest of them is then selected).
    bool selectSticker(eng::Vec2 p);
    void stamp(eng::Vec2 p);
    void paintStroke(eng::Touch* touch);
    void moveSticker(const eng::TouchSet& touches);
    void pinch(eng::Sprite* s, eng::Touch* a, eng::Touch* b);
    void liftFinger(const eng::TouchSet& touches);

    eng::Color3B stored{};      // the last colour swatch's colour
    bool rainbowOn = false;
    int rainbow[3] = {255, 0, 0};
    int phase = 1;
    int category = 1;
    int stickers = 0;
    int selected = 0;           // tag of the sticker under the finger, 0 for none
    int stickerFinger = -1;     // the finger that took it
    int gesture = 1;            // 1 one finger, 2 two fingers
    // Fingers down, and those that do nothing more until they lift: one that went down on the
    // share or back sprite or on a shown strip, and those still down when a sticker's drag or
    // pinch ended (they would otherwise paint a stroke out of the sticker).
    std::set<int> fingersDown, spentFingers;
    static inline bool paperNextTime = false;
};
