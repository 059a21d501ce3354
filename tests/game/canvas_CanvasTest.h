// The design canvas opened through the scene table, with fingers by number (several in one
// event when a test needs a real multi-touch set) and the canvas's pixels by design point.
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

#include "Design.h"
#include "GameTest.h"
#include "SharedState.h"
#include "render/Image.h"
#include "scene/RenderTexture.h"

class CanvasTest : public testsupport::GameTest {
protected:
    Design* design = nullptr;

    struct Finger {
        int id;
        float x, y;
    };

    void openCanvas() {
        boot();
        open("Design");
        design = dynamic_cast<Design*>(runningLayer());
        ASSERT_NE(design, nullptr);
    }

    // A file in the writable directory, before the canvas is opened.
    void writeSaved(const std::string& bytes) const {
        std::ofstream(writable + "/Image_Save.png", std::ios::binary) << bytes;
    }

    // ---- fingers: one event for all the fingers given, then a frame -----------------------------
    void fingers(int phase, std::initializer_list<Finger> fs) {
        std::vector<int> ids;
        std::vector<float> xs, ys;
        for (const Finger& f : fs) {
            const designspace::WindowPoint w = designspace::toWindow(f.x, f.y, width, height);
            ids.push_back(f.id);
            xs.push_back(w.x);
            ys.push_back(w.y);
        }
        const int n = int(ids.size());
        if (phase == 0) brindelle_touches_begin(n, ids.data(), xs.data(), ys.data());
        else if (phase == 1) brindelle_touches_move(n, ids.data(), xs.data(), ys.data());
        else if (phase == 2) brindelle_touches_end(n, ids.data(), xs.data(), ys.data());
        else brindelle_touches_cancel(n, ids.data(), xs.data(), ys.data());
        frames(1);
    }
    void down(float x, float y, int id = 0) { fingers(0, {{id, x, y}}); }
    void move(float x, float y, int id = 0) { fingers(1, {{id, x, y}}); }
    void up(float x, float y, int id = 0) { fingers(2, {{id, x, y}}); }

    // The first sound the game asked for after `mark` audio calls.
    static std::string firstSoundSince(size_t mark) {
        const auto calls = audioCalls();
        return calls.size() > mark ? calls[mark] : "";
    }

    // ---- the strips -------------------------------------------------------------------------------
    eng::MenuItem* item(QelScroll* strip, int tag) const {
        return dynamic_cast<eng::MenuItem*>(strip->row()->getChildByTag(tag));
    }
    eng::MenuItem* barItem(int tag) const { return dynamic_cast<eng::MenuItem*>(design->categoryBar->getChildByTag(tag)); }
    // Swatches by their callback (most of the 24 lie beyond the window until the row is dragged).
    void pick(int swatch) { design->Paint1_Menu_Touch(item(Paint2_Button_Panel_Menu, 2000 + swatch)); }
    void category(int tag) { tapNode(barItem(tag)); }
    // The canvas with the first clip-art sticker placed and slid to the middle, (370, 450).
    void openWithASticker() {
        openCanvas();
        category(103);
        tapNode(item(Buttons_Button_Panel_Menu, 3001));
        seconds(0.6);
    }

public:
    // ---- pixels ------------------------------------------------------------------------------------
    // Premultiplied RGBA of the picture at a design point (the picture is 768 x 1024, top row first).
    static std::array<int, 4> at(const eng::Image& img, float x, float y) {
        const uint8_t* p = img.pixel(int(x), img.height - 1 - int(y));
        return {p[0], p[1], p[2], p[3]};
    }
    static int alphaAt(const eng::Image& img, float x, float y) { return at(img, x, y)[3]; }
    static bool transparent(const eng::Image& img) {
        for (size_t i = 3; i < img.rgba.size(); i += 4)
            if (img.rgba[i] != 0) return false;
        return true;
    }

protected:
    eng::Image canvasPicture() const { return design->canvas->newImage(); }
    // What one stamp of the brush as it is now, at p, leaves on a clear canvas.
    eng::Image oneStamp(eng::Vec2 p) const {
        eng::RenderTexture* rt = eng::RenderTexture::create(768, 1024);
        rt->clear(0, 0, 0, 0);
        const eng::Vec2 was = design->brush->getPosition();
        design->brush->setPosition(p);
        rt->begin();
        rt->visitNode(design->brush);
        rt->end();
        design->brush->setPosition(was);
        return rt->newImage();
    }
};
