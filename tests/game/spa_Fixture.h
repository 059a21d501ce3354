// What the facial spa's tests share: the scene opened headless, one finger driven one event a
// frame, the shelf reached through its arrows, celebrations counted from the audio log and the
// face snapshot read back from GL.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GameTest.h"
#include "facial_spa.h"
#include "render/Image.h"

class SpaTest : public testsupport::GameTest {
protected:
    facial_spa* spa = nullptr;
    static constexpr eng::Vec2 kForwardArrow{700, 285}, kBackArrow{100, 285};

    void openSpa(int w = 768, int h = 1024) {
        boot(w, h);
        open("facial_spa");
        spa = dynamic_cast<facial_spa*>(runningLayer());
        ASSERT_NE(spa, nullptr);
    }
    // A new visit of the spa in the running game.
    void reopen() {
        open("facial_spa");
        spa = dynamic_cast<facial_spa*>(runningLayer());
        ASSERT_NE(spa, nullptr);
    }
    void down(eng::Vec2 p) { touch(0, 0, p.x, p.y); frames(1); }
    void move(eng::Vec2 p) { touch(1, 0, p.x, p.y); frames(1); }
    void up(eng::Vec2 p) { touch(2, 0, p.x, p.y); frames(1); }
    void tapAt(eng::Vec2 p) { tap(p.x, p.y); }

    // Turns the shelf to page p with its arrows (hidden or not, their boxes answer).
    void turnTo(int p) {
        while (spa->page() < p) tapAt(kForwardArrow);
        while (spa->page() > p) tapAt(kBackArrow);
    }
    // Presses a shelf item, turning to its page first.
    void choose(int item) {
        turnTo(item / 3 + 1);
        tapNode(spa->shelfItems[item]);
    }
    // A cream chosen, its brush touched and lifted: it is the current cream.
    void openCream(int index) {
        choose(facial_spa::kBlueItem + index);
        down(facial_spa::kBrushAt);
        up(facial_spa::kBrushAt);
    }
    eng::Vec2 markerOffset(int index) const { return facial_spa::kCreamTable[index].markerOffset; }

    // Paints with the open cream's brush so that the tip marker visits the given hidden points.
    void paintPoints(int index, const std::vector<int>& points) {
        down(facial_spa::kBrushAt);
        for (int i : points) move(spa->hiddenPointList[size_t(i)] - markerOffset(index));
        up(spa->hiddenPointList[size_t(points.back())] - markerOffset(index));
    }
    void paintAll(int index) {
        std::vector<int> all(facial_spa::kHiddenPoints);
        for (int i = 0; i < facial_spa::kHiddenPoints; ++i) all[size_t(i)] = i;
        paintPoints(index, all);
    }
    int coveredPoints() const {
        return int(std::count_if(std::begin(spa->hiddenPoints), std::end(spa->hiddenPoints),
                                 [](const eng::Sprite* s) { return !s->isVisible(); }));
    }

    // Holds the open cream's shower and gives n move events at p, then lifts.
    void shower(int index, int n, eng::Vec2 p = {500, 300}) {
        down(centreOf(spa->showers[index]) + eng::Vec2{0, 200});
        for (int i = 0; i < n; ++i) move(p + eng::Vec2{float(i % 2), 0});
        up(p);
    }

    size_t celebrations() const {
        size_t n = 0;
        for (const std::string& c : audioCalls()) n += c.find("particleSound.mp3") != std::string::npos;
        return n;
    }
    size_t childrenShowing(const std::string& picture) const {
        size_t n = 0;
        for (eng::Node* c : spa->getChildren()) n += c->pictureFile() == picture;
        return n;
    }

    // The snapshot's pixel at a design point (premultiplied RGBA).
    eng::Color4B snapshotAt(eng::Vec2 p) { return pixel(spa->snapshot->newImage(true), p); }
    // What the window shows at a design point after a frame.
    eng::Color4B screenAt(eng::Vec2 p) {
        frames(1);
        return pixel(testsupport::sharedGL().readPixels(), p);
    }
    static eng::Color4B pixel(const eng::Image& img, eng::Vec2 p) {
        const size_t x = size_t(p.x), y = size_t(img.height - 1 - int(p.y));
        const uint8_t* q = &img.rgba[(y * size_t(img.width) + x) * 4];
        return {q[0], q[1], q[2], q[3]};
    }
    // The largest difference of any channel between the frame as the spa draws it (the layers
    // under the snapshot only where it was erased) and the same frame with them drawn whole.
    int differenceFromUnclipped() {
        brindelle_redraw();
        const eng::Image clipped = testsupport::sharedGL().readPixels();
        const eng::Rect kept = spa->seeThrough;
        spa->seeThrough = eng::Rect(-1e5f, -1e5f, 2e5f, 2e5f);
        brindelle_redraw();
        const eng::Image whole = testsupport::sharedGL().readPixels();
        spa->seeThrough = kept;
        int most = 0;
        for (size_t i = 0; i < clipped.rgba.size() && i < whole.rgba.size(); ++i)
            most = std::max(most, std::abs(int(clipped.rgba[i]) - int(whole.rgba[i])));
        return most;
    }
    static int transparentPixels(const eng::Image& img) {
        int n = 0;
        for (size_t i = 3; i < img.rgba.size(); i += 4) n += img.rgba[i] < 255;
        return n;
    }
};
