// RenderTexture: a node that owns an offscreen picture (a GL framebuffer object with a texture)
// which other nodes are drawn into, and shows it through its sprite.
//
// Use:
//   auto* rt = RenderTexture::create(768, 1024);      // pixels; also its size in points
//   rt->setPosition(384, 512);                         // anchor (0.5, 0.5): centred there
//   rt->clear(0, 0, 0, 1);
//   rt->begin();
//   rt->visitNode(brush);                              // as often as needed
//   rt->end();
//   rt->saveToFile("Image_Save.png");                  // into the writable directory
//
// Coordinates while drawing: begin() targets the texture with a projection of its own size in
// points, origin bottom left. visitNode(n) draws n with its own transform only (its parent's is
// ignored), so a brush is positioned in the render texture's own coordinates; for a full-window
// render texture these are design points. Any node can be drawn, with its own colour, opacity
// and blend function; nodes inside are drawn exactly as on screen.
//
// Contents across a lost GL context: the FBO's pixels cannot be read once the context is gone,
// so the render texture reads them back while they still exist, when the app goes to the
// background (the "event_come_to_background" notification) and whenever newImage() reads them
// anyway. After the context is re-created they are uploaded again; with no copy taken it
// restarts transparent, with a log line. Reading back on every end() would cost a canvas that
// is drawn into on every move a full-screen readback each time.
//
// A render texture cleared to transparent and not drawn into since is not drawn on screen
// (under a blend that keeps what lies under a transparent picture): a canvas not painted on yet
// costs no fill.
//
// Does not: support depth or stencil, multisampling, or pixel formats other than RGBA8888
// (RGB565 is accepted and stored as RGBA8888).
#pragma once
#include <string>

#include "base/Ref.h"
#include "render/Image.h"
#include "scene/Node.h"
#include "scene/Sprite.h"

namespace eng {

class RenderTargetTexture;

class RenderTexture : public Node {
public:
    enum class PixelFormat { RGBA8888, RGB565 };
    enum class Format { PNG, JPEG };

    // Never null. Without a renderer (no GL context) the render texture is empty: it draws
    // nothing, begin/end do nothing and its image is fully transparent.
    static RenderTexture* create(int w, int h, PixelFormat format = PixelFormat::RGBA8888);

    // Targets the texture until end(). Nested begin() calls are ignored with a log line.
    void begin();
    void beginWithClear(float r, float g, float b, float a);
    // Draws `node` (and its children) into the texture; only between begin() and end().
    void visitNode(Node* node);
    void end();
    bool isDrawing() const { return drawing_; }

    // Clears to a colour (straight alpha); works inside or outside begin/end.
    void clear(float r, float g, float b, float a);
    // Which channels drawing may write; reset to all four by end().
    void setColorMask(bool r, bool g, bool b, bool a);

    // The sprite that shows the picture, upright. Its blend function is the render texture's
    // look on screen (premultiplied by default).
    Sprite* getSprite() const { return sprite_.get(); }
    int pixelsWide() const { return width_; }
    int pixelsHigh() const { return height_; }

    // The picture as it would be saved: top row first when flipped (the default). Pixels are
    // premultiplied RGBA as drawn.
    Image newImage(bool flipped = true);
    // Into the writable directory. `withAlpha` false writes an opaque PNG; JPEG has no alpha.
    bool saveToFile(const std::string& fileName, Format format, bool withAlpha = true);
    // Format chosen by the name's extension: ".jpg"/".jpeg" JPEG, anything else PNG.
    bool saveToFile(const std::string& fileName);

    void visit(Renderer& renderer, const Affine& parentWorld) override;
    const char* engineClass() const override { return "RenderTexture"; }

protected:
    RenderTexture();
    ~RenderTexture() override;

private:
    bool makeTarget();
    void destroyTarget();
    void keepCopy();        // reads the pixels into shadow_ while the context still has them
    void restoreContent();  // after a new context: new FBO, old pixels back
    Image readBack();       // GL rows, bottom row first

    int width_ = 0, height_ = 0;
    uint32_t fbo_ = 0;
    RefPtr<RenderTargetTexture> texture_;
    RefPtr<Sprite> sprite_;
    bool drawing_ = false;
    bool dirty_ = false;   // drawn into since shadow_ was taken
    bool blank_ = false;   // wholly transparent: cleared so and not drawn into since
    bool wholeMask_ = true;  // drawing writes all four channels
    Image shadow_;         // bottom row first, as GL reads it
};

}  // namespace eng
