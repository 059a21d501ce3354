#include "scene/RenderTexture.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstring>

#include "base/Log.h"
#include "director/Director.h"
#include "director/NotificationCenter.h"
#include "platform/FileUtils.h"
#include "render/Renderer.h"
#include "render/Texture.h"

namespace eng {

// The colour attachment: a texture whose pixels live only on the GPU. Its GL name is replaced
// when the context is re-created, so the sprite holding it never needs to know.
class RenderTargetTexture : public Texture {
public:
    static RenderTargetTexture* create() { return autoreleased(new RenderTargetTexture()); }
    // Makes a w x h RGBA texture with undefined contents; false if GL refuses.
    bool allocate(int w, int h) {
        GLuint name = 0;
        glGenTextures(1, &name);
        if (!name) return false;
        glBindTexture(GL_TEXTURE_2D, name);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glBindTexture(GL_TEXTURE_2D, 0);
        glName_ = name;
        width_ = w;
        height_ = h;
        return true;
    }
    // The name belonged to a context that is gone: forget it without deleting.
    void forget() { glName_ = 0; }
    void destroyName() {
        if (!glName_) return;
        GLuint name = glName_;
        glDeleteTextures(1, &name);
        glName_ = 0;
    }
    // Puts kept pixels (bottom row first) back into a freshly allocated texture.
    void upload(const Image& rows) {
        glBindTexture(GL_TEXTURE_2D, glName_);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, rows.width, rows.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        rows.rgba.data());
        glBindTexture(GL_TEXTURE_2D, 0);
    }

private:
    RenderTargetTexture() = default;
};

namespace {
Renderer* renderer() { return Director::getInstance()->getRenderer(); }

void flipRows(Image& img) {
    const size_t stride = size_t(img.width) * 4;
    std::vector<uint8_t> tmp(stride);
    for (int top = 0, bottom = img.height - 1; top < bottom; ++top, --bottom) {
        uint8_t* a = &img.rgba[size_t(top) * stride];
        uint8_t* b = &img.rgba[size_t(bottom) * stride];
        std::memcpy(tmp.data(), a, stride);
        std::memcpy(a, b, stride);
        std::memcpy(b, tmp.data(), stride);
    }
}

bool endsWith(std::string s, const std::string& suffix) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}
}  // namespace

RenderTexture::RenderTexture() { anchor_ = {0.5f, 0.5f}; }

RenderTexture::~RenderTexture() {
    if (Director::exists()) {
        Director::getInstance()->removeContextRestoreHook(this);
        Director::getInstance()->getNotificationCenter()->removeObserver(this);
    }
    destroyTarget();
}

RenderTexture* RenderTexture::create(int w, int h, PixelFormat format) {
    auto* rt = autoreleased(new RenderTexture());
    rt->width_ = std::max(0, w);
    rt->height_ = std::max(0, h);
    rt->setContentSize(Size(float(rt->width_), float(rt->height_)));
    rt->texture_ = RenderTargetTexture::create();
    if (format == PixelFormat::RGB565)
        log("RenderTexture: RGB565 is kept as RGBA8888");  // same look, more memory
    if (!renderer()) log("RenderTexture: no renderer; %d x %d render texture stays empty", w, h);
    else if (!rt->makeTarget()) log("RenderTexture: cannot make a %d x %d render target", w, h);
    // The texture is drawn bottom row first (GL's order), so the sprite flips it upright.
    Sprite* s = Sprite::createWithTexture(rt->texture_.get());
    s->setFlipY(true);
    s->setPosition(float(rt->width_) / 2, float(rt->height_) / 2);
    rt->sprite_ = s;
    rt->addChild(s);

    Director* d = Director::getInstance();
    d->addContextRestoreHook(rt, [rt] { rt->restoreContent(); });
    d->getNotificationCenter()->addObserver(rt, "event_come_to_background", [rt] { rt->keepCopy(); });
    return rt;
}

bool RenderTexture::makeTarget() {
    if (width_ <= 0 || height_ <= 0) return false;
    renderer()->flush();
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    if (!texture_->allocate(width_, height_)) return false;
    GLuint fbo = 0;
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_->glName(), 0);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previous));
    fbo_ = fbo;
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        log("RenderTexture: framebuffer incomplete (0x%x)", unsigned(status));
        destroyTarget();
        return false;
    }
    clear(0, 0, 0, 0);  // a new texture's contents are undefined
    dirty_ = false;
    return true;
}

void RenderTexture::destroyTarget() {
    if (fbo_) {
        GLuint fbo = fbo_;
        glDeleteFramebuffers(1, &fbo);
        fbo_ = 0;
    }
    if (texture_) texture_->destroyName();
}

// ---- drawing ----------------------------------------------------------------------------

void RenderTexture::begin() {
    if (drawing_) {
        log("RenderTexture: begin() while already drawing; ignored");
        return;
    }
    if (!fbo_ || !renderer()) return;
    renderer()->pushTarget(fbo_, width_, height_, Size(float(width_), float(height_)));
    drawing_ = true;
    blank_ = false;  // whatever is drawn from here on may leave pixels
}

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
    begin();
    clear(r, g, b, a);
}

void RenderTexture::visitNode(Node* node) {
    if (!node) return;
    if (!drawing_) {
        if (fbo_) log("RenderTexture: visitNode() outside begin()/end(); ignored");
        return;
    }
    blank_ = false;  // a clear to transparent earlier in this begin/end is drawn over
    node->visit(*renderer(), Affine::identity());
}

void RenderTexture::end() {
    if (!drawing_) return;
    renderer()->setColorMask(true, true, true, true);
    wholeMask_ = true;
    renderer()->popTarget();
    drawing_ = false;
    dirty_ = true;
}

void RenderTexture::clear(float r, float g, float b, float a) {
    if (!fbo_) return;
    const bool wasDrawing = drawing_;
    if (!wasDrawing) begin();
    // The contents are premultiplied like everything drawn into them.
    renderer()->clear({r * a, g * a, b * a, a});
    // A clear through a colour mask leaves the masked channels as they were.
    const bool transparent = a <= 0 && wholeMask_;
    if (!wasDrawing) end();
    dirty_ = true;
    blank_ = transparent;
}

void RenderTexture::setColorMask(bool r, bool g, bool b, bool a) {
    if (!drawing_) return;
    renderer()->setColorMask(r, g, b, a);
    wholeMask_ = r && g && b && a;
}

void RenderTexture::visit(Renderer& r, const Affine& parentWorld) {
    // Drawing a texture into itself is undefined in GL: a layer captured with its own canvas
    // inside simply leaves the canvas out of that capture.
    if (drawing_) return;
    // Nothing but a transparent picture, under a blend that keeps the destination where the
    // source is transparent: drawing it would change no pixel, yet fill a screen (a canvas not
    // painted on yet), and wait for the clear besides.
    const BlendFunc b = sprite_->getBlendFunc();
    if (blank_ && getChildren().size() == 1 && (b.dst == blend::ONE_MINUS_SRC_ALPHA || b.dst == blend::ONE)) return;
    Node::visit(r, parentWorld);
}

// ---- reading back -----------------------------------------------------------------------

Image RenderTexture::readBack() {
    Image img;
    img.width = width_;
    img.height = height_;
    img.premultiplied = true;
    img.rgba.assign(size_t(width_) * height_ * 4, 0);
    if (!fbo_ || !renderer()) return img;
    const bool wasDrawing = drawing_, wasBlank = blank_;
    if (!wasDrawing) begin();
    else renderer()->flush();
    blank_ = wasBlank;
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, img.rgba.data());
    if (!wasDrawing) {
        // Reading is not drawing: the copy just taken stays current.
        renderer()->popTarget();
        drawing_ = false;
    }
    return img;
}

Image RenderTexture::newImage(bool flipped) {
    Image img = readBack();
    if (fbo_) {
        shadow_ = img;
        dirty_ = false;
    }
    if (flipped) flipRows(img);
    return img;
}

bool RenderTexture::saveToFile(const std::string& fileName, Format format, bool withAlpha) {
    const std::string path = Director::getInstance()->getFileUtils()->writablePath() + fileName;
    Image img = newImage(true);
    if (img.empty()) {
        log("RenderTexture: nothing to save as '%s'", path.c_str());
        return false;
    }
    const bool ok = format == Format::JPEG ? img.saveJPEG(path) : img.savePNG(path, withAlpha);
    if (!ok) log("RenderTexture: cannot save '%s'", path.c_str());
    return ok;
}

bool RenderTexture::saveToFile(const std::string& fileName) {
    const bool jpeg = endsWith(fileName, ".jpg") || endsWith(fileName, ".jpeg");
    return saveToFile(fileName, jpeg ? Format::JPEG : Format::PNG, true);
}

// ---- a lost GL context --------------------------------------------------------------------

void RenderTexture::keepCopy() {
    if (!fbo_ || !dirty_) return;
    shadow_ = readBack();
    dirty_ = false;
}

void RenderTexture::restoreContent() {
    // Every GL name of the old context is meaningless now; drawing_ cannot survive it either.
    fbo_ = 0;
    texture_->forget();
    drawing_ = false;
    const bool lost = dirty_;  // drawn into since the last copy was taken
    if (!makeTarget()) {
        log("RenderTexture: cannot re-create a %d x %d render target", width_, height_);
        return;
    }
    if (lost) {
        log("RenderTexture: contents of a %d x %d render texture were lost with the GL context",
            width_, height_);
        shadow_ = Image{};
        return;
    }
    if (!shadow_.empty()) {
        texture_->upload(shadow_);
        blank_ = false;
    }
}

}  // namespace eng
