#include "render/Texture.h"

#include <GLES2/gl2.h>

#include <algorithm>

#include "base/Log.h"

namespace eng {

namespace {
// GL names live in the one context of the process's one thread, and so does this list.
Texture* gLive = nullptr;
size_t gLiveCount = 0;
#ifdef __EMSCRIPTEN__
constexpr int kUploadBytes = 256 * 1024;  // the browser's upload in pieces of about this size
#endif
}  // namespace

Texture::Texture() {
    nextLive_ = gLive;
    if (gLive) gLive->prevLive_ = this;
    gLive = this;
    ++gLiveCount;
}

Texture::~Texture() {
    if (glName_) {
        GLuint name = glName_;
        glDeleteTextures(1, &name);
    }
    if (prevLive_) prevLive_->nextLive_ = nextLive_;
    else gLive = nextLive_;
    if (nextLive_) nextLive_->prevLive_ = prevLive_;
    --gLiveCount;
}

void Texture::reloadAll() {
    for (Texture* t = gLive; t; t = t->nextLive_) t->reload();
}

size_t Texture::liveCount() { return gLiveCount; }

size_t Texture::liveBytes() {
    size_t bytes = 0;
    for (const Texture* t = gLive; t; t = t->nextLive_)
        if (t->glName_) bytes += size_t(t->width_) * size_t(t->height_) * 4;
    return bytes;
}

Texture* Texture::createFromFile(const std::string& fullPath, const PictureTrim* trim) {
    return createFromDecoded(fullPath, fullPath.empty() ? Image{} : Image::load(fullPath, nullptr), trim);
}

Texture* Texture::createFromDecoded(const std::string& fullPath, Image image, const PictureTrim* trim) {
    auto* t = new Texture();
    t->autorelease();
    t->path_ = fullPath;
    if (image.empty()) {
        log("Texture: cannot load '%s'", fullPath.c_str());
        return t;
    }
    if (trim && (!trim->valid() || trim->w != image.width || trim->h != image.height)) {
        log("Texture: '%s' is %d x %d, not the %d x %d its trim says; shown whole", fullPath.c_str(),
            image.width, image.height, trim->w, trim->h);
    } else if (trim && !(trim->x == 0 && trim->y == 0 && trim->w == trim->fullW && trim->h == trim->fullH)) {
        t->trimmed_ = true;
        t->trim_ = *trim;
    }
    t->findCells(image);
    t->upload(std::move(image));
    return t;
}

Texture* Texture::createRegion(Texture* page, int x, int y, const PictureTrim& trim, const std::string& path) {
    auto* t = new Texture();
    t->autorelease();
    t->path_ = path;
    t->trimmed_ = true;
    t->trim_ = trim;
    t->atX_ = x;
    t->atY_ = y;
    t->page_ = page;
    return t;
}

bool Texture::part(const Rect& rect, TexturePart& out) const {
    const Texture& gl = page_ ? *page_ : *this;
    if (!trimmed_) {  // the whole texture is the picture: any rect maps straight onto it
        if (gl.width_ <= 0 || gl.height_ <= 0 || rect.size.width <= 0 || rect.size.height <= 0) return false;
        const float glW = float(gl.width_), glH = float(gl.height_);
        out = {0, 0, 1, 1, rect.minX() / glW, rect.minY() / glH, rect.maxX() / glW, rect.maxY() / glH};
        return true;
    }
    // Only the kept rectangle has pixels; the rest of the picture is transparent.
    return partOf(rect, Rect(float(trim_.x), float(trim_.y), float(trim_.w), float(trim_.h)), out);
}

bool Texture::partOf(const Rect& rect, const Rect& piece, TexturePart& out) const {
    const Texture& gl = page_ ? *page_ : *this;
    if (gl.width_ <= 0 || gl.height_ <= 0 || rect.size.width <= 0 || rect.size.height <= 0) return false;
    const float glW = float(gl.width_), glH = float(gl.height_);
    const float l = std::max(rect.minX(), piece.minX()), r = std::min(rect.maxX(), piece.maxX());
    const float t = std::max(rect.minY(), piece.minY()), b = std::min(rect.maxY(), piece.maxY());
    if (r <= l || b <= t) return false;
    const float w = rect.size.width, h = rect.size.height;
    // Picture pixels to GL pixels: the kept rectangle lies at (atX_, atY_).
    const float ax = float(atX_ - (trimmed_ ? trim_.x : 0)), ay = float(atY_ - (trimmed_ ? trim_.y : 0));
    out = {(l - rect.minX()) / w, (t - rect.minY()) / h, (r - rect.minX()) / w, (b - rect.minY()) / h,
           (l + ax) / glW, (t + ay) / glH, (r + ax) / glW, (b + ay) / glH};
    return true;
}

namespace {
// Cells of the grid a large picture is cut into when a good share of it is transparent.
constexpr int kCell = 64;
constexpr size_t kLargePixels = 256 * 256;
constexpr float kWorthSkipping = 0.25f;  // the share of empty cells that pays for more quads

// Anything not fully transparent in the cell, or within one pixel of it: linear filtering
// inside the cell reaches that far, so a cell is only left out when drawing it would blend
// nothing at all.
bool cellHasPixels(const Image& img, int cx, int cy) {
    const int x0 = std::max(0, cx - 1), x1 = std::min(img.width, cx + kCell + 1);
    const int y0 = std::max(0, cy - 1), y1 = std::min(img.height, cy + kCell + 1);
    for (int y = y0; y < y1; ++y) {
        const uint8_t* p = img.pixel(x0, y) + 3;
        for (int x = x0; x < x1; ++x, p += 4)
            if (*p) return true;
    }
    return false;
}
}  // namespace

void Texture::findCells(const Image& image) {
    cells_.clear();
    if (size_t(image.width) * size_t(image.height) < kLargePixels) return;
    std::vector<Rect> cells;
    int total = 0;
    const float ox = float(trimmed_ ? trim_.x : 0), oy = float(trimmed_ ? trim_.y : 0);
    for (int y = 0; y < image.height; y += kCell)
        for (int x = 0; x < image.width; x += kCell, ++total)
            if (cellHasPixels(image, x, y))
                cells.emplace_back(ox + float(x), oy + float(y), float(std::min(kCell, image.width - x)),
                                   float(std::min(kCell, image.height - y)));
    if (float(total - int(cells.size())) >= kWorthSkipping * float(total)) cells_ = std::move(cells);
}

Texture* Texture::createFromImage(const Image& image) {
    auto* t = new Texture();
    t->autorelease();
    if (!image.empty()) t->upload(image);
    return t;
}

Texture* Texture::createEmpty() {
    auto* t = new Texture();
    t->autorelease();
    return t;
}

namespace {
bool everyPixelOpaque(const Image& image) {
    for (size_t i = 3; i < image.rgba.size(); i += 4)
        if (image.rgba[i] != 255) return false;
    return true;
}
}  // namespace

void Texture::upload(Image image) {
    image.premultiply();
    width_ = image.width;
    height_ = image.height;
    opaque_ = everyPixelOpaque(image);
    sendToGL(image);
    if (path_.empty()) pixels_ = std::move(image);
}

void Texture::reload() {
    if (page_) return;  // a region shows its page, which reloads itself
    if (!pixels_.empty()) {
        sendToGL(pixels_);
        return;
    }
    if (path_.empty() || width_ == 0) return;  // a render target, or a picture that never loaded
    Image image = Image::load(path_, nullptr);
    if (image.width != width_ || image.height != height_) {
        // Changed or gone since: drawing nothing beats drawing it at the wrong size.
        log("Texture: cannot load '%s' again after the GL context was lost", path_.c_str());
        glName_ = 0;
        return;
    }
    image.premultiply();
    sendToGL(image);
}

void Texture::sendToGL(const Image& premultiplied) {
    // The old name belonged to a context that is gone; deleting it would hit an unrelated object.
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    // Linear filtering, clamped, no mipmaps: the only combination ES 2 allows at any size.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // Row 0 of the picture goes to t = 0, so v = 0 is the top row as QuadVertex promises.
#ifdef __EMSCRIPTEN__
    // The browser hands what it uploads to its GPU process through shared memory as big as the
    // upload, which it keeps for the next: a whole atlas page would hold 16 MB more of it.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    const int rows = std::max(1, kUploadBytes / (width_ * 4));
    for (int y = 0; y < height_; y += rows)
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, width_, std::min(rows, height_ - y), GL_RGBA, GL_UNSIGNED_BYTE,
                        premultiplied.pixel(0, y));
#else
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 premultiplied.rgba.data());
#endif
    glBindTexture(GL_TEXTURE_2D, 0);
    glName_ = name;
}

}  // namespace eng
