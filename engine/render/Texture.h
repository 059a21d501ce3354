// A GL texture made from a decoded picture. Pixels are stored premultiplied by alpha, so the
// default blend function is (ONE, ONE_MINUS_SRC_ALPHA).
//
// A texture that failed to load is "empty": size 0 x 0, name 0, drawn as nothing.
// A picture read from a file keeps no pixels once uploaded: a re-created GL context decodes the
// file again. One made from pixels in memory (a label, a saved picture) keeps them for that.
// Every live texture is listed, so the restore reaches each picture a node, an action or a
// cache still holds, whoever made it.
//
// A texture is a whole picture to its users: contentSize() is the picture's full size. Its
// pixels need not be a whole GL texture of that size, though. The art build trims each
// picture's fully transparent margins (the `PictureTrim`), so a texture may hold only the kept
// rectangle; and a region holds no GL texture at all but a rectangle of an atlas page, which it
// retains. part() tells a draw which piece of a picture has pixels and where they lie in GL;
// what falls outside the kept rectangle is transparent and is simply not drawn.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "base/Geometry.h"
#include "base/Ref.h"
#include "render/Image.h"

namespace eng {

// A picture of the art pack without its fully transparent margins: its whole size, and the
// rectangle its pixels fill (pixels, origin top left).
struct PictureTrim {
    int fullW = 0, fullH = 0;
    int x = 0, y = 0, w = 0, h = 0;
    // The kept rectangle lies inside the picture and holds at least one pixel. Compared by
    // differences: sums of a hostile manifest's numbers could pass the largest int.
    bool valid() const {
        return w > 0 && h > 0 && x >= 0 && y >= 0 && x < fullW && y < fullH && w <= fullW - x && h <= fullH - y;
    }
    bool operator==(const PictureTrim&) const = default;
};

// What a draw needs of one piece of a picture: the part of the asked rectangle that has pixels,
// in fractions of that rectangle (origin top left), and its texture coordinates.
struct TexturePart {
    float x0 = 0, y0 = 0, x1 = 1, y1 = 1;
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;  // v0 = the part's top row
};

class Texture : public Ref {
public:
    // Autoreleased. Never null: a missing or corrupt file gives an empty texture and a log line.
    // With a trim, the file holds the kept rectangle of a bigger picture; a file whose size
    // does not match its trim is logged and shown whole.
    static Texture* createFromFile(const std::string& fullPath, const PictureTrim* trim = nullptr);
    static Texture* createFromImage(const Image& image);
    // An already decoded picture of that file (decoded ahead on another thread): as
    // createFromFile, without reading the file now.
    static Texture* createFromDecoded(const std::string& fullPath, Image image, const PictureTrim* trim = nullptr);
    static Texture* createEmpty();
    // The picture whose kept rectangle lies at (x, y) of `page` (pixels, origin top left).
    // Retains the page. `path` is the picture's own file, for its name.
    static Texture* createRegion(Texture* page, int x, int y, const PictureTrim& trim, const std::string& path);

    bool empty() const { return glName() == 0; }
    uint32_t glName() const { return page_ ? page_->glName_ : glName_; }
    // The whole picture, trimmed margins included.
    int pixelsWide() const { return trimmed_ ? trim_.fullW : width_; }
    int pixelsHigh() const { return trimmed_ ? trim_.fullH : height_; }
    Size contentSize() const { return Size(float(pixelsWide()), float(pixelsHigh())); }
    const std::string& path() const { return path_; }
    // Every pixel it holds fully opaque (a background): the renderer may draw it without
    // blending. A region of an atlas page never says so.
    bool opaque() const { return opaque_; }
    const Texture* page() const { return page_.get(); }
    // The piece of `rect` (picture pixels, origin top left) that has pixels; false if none has.
    bool part(const Rect& rect, TexturePart& out) const;
    // Calls f(const TexturePart&) for each piece of `rect` worth drawing: the one part(), or,
    // for a large picture with wide transparent holes (a pair of earrings, a frame), one piece
    // per cell of its grid that has pixels, so the holes cost no fill. Only files are cut so.
    template <class F>
    void forEachPart(const Rect& rect, F f) const {
        TexturePart p;
        if (cells_.empty()) {
            if (part(rect, p)) f(p);
            return;
        }
        for (const Rect& cell : cells_)
            if (partOf(rect, cell, p)) f(p);
    }

    // Uploads the picture again after the GL context was lost and re-created: the kept pixels,
    // or the file decoded again.
    void reload();
    // Every live texture re-uploaded (render targets are left to their owner).
    static void reloadAll();
    static size_t liveCount();
    // What the live textures hold in GL, in bytes (RGBA): a region holds none, its page does.
    static size_t liveBytes();
    // What this texture holds in GL: 0 for a region (its page holds it) and an empty one.
    size_t glBytes() const { return glName_ ? size_t(width_) * size_t(height_) * 4 : 0; }

protected:
    Texture();
    ~Texture() override;
    // Premultiplies `image` and uploads it; keeps the pixels only for a texture without a file.
    void upload(Image image);
    bool partOf(const Rect& rect, const Rect& piece, TexturePart& out) const;
    void findCells(const Image& image);

    uint32_t glName_ = 0;
    int width_ = 0, height_ = 0;  // of the GL texture
    bool opaque_ = false;
    std::string path_;
    Image pixels_;  // premultiplied RGBA, top row first; empty for a picture of a file

    // Set for a trimmed picture: its whole size and the kept rectangle, which lies at
    // (atX_, atY_) of the GL texture, its own or its page's.
    bool trimmed_ = false;
    PictureTrim trim_;
    int atX_ = 0, atY_ = 0;
    RefPtr<Texture> page_;
    // The cells of a large picture's grid that have pixels (picture pixels); empty when the
    // whole kept rectangle is drawn as one piece.
    std::vector<Rect> cells_;

private:
    void sendToGL(const Image& premultiplied);
    Texture* prevLive_ = nullptr;  // the list of live textures, newest first
    Texture* nextLive_ = nullptr;
};

}  // namespace eng
