#include "render/Texture.h"

#include <GLES2/gl2.h>

#include "base/Log.h"

namespace eng {

namespace {
// GL names live in the one context of the process's one thread, and so does this list.
Texture* gLive = nullptr;
size_t gLiveCount = 0;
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

Texture* Texture::createFromFile(const std::string& fullPath) {
    Image image = fullPath.empty() ? Image{} : Image::load(fullPath, nullptr);
    auto* t = new Texture();
    t->autorelease();
    t->path_ = fullPath;
    if (image.empty()) {
        log("Texture: cannot load '%s'", fullPath.c_str());
        return t;
    }
    t->upload(image);
    return t;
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

void Texture::upload(const Image& image) {
    pixels_ = image;
    pixels_.premultiply();
    width_ = image.width;
    height_ = image.height;
    reload();
}

void Texture::reload() {
    if (pixels_.empty()) return;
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
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels_.rgba.data());
    glBindTexture(GL_TEXTURE_2D, 0);
    glName_ = name;
}

}  // namespace eng
