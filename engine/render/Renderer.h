// The GLES 2.0 renderer: textured, tinted quads, batched while texture and blend function stay
// the same. One shader. Coordinates are design points mapped to the current target by an
// orthographic projection (origin bottom left).
//
// Use: init() once a GL context is current; per frame beginFrame(), any number of drawQuad(),
// endFrame(). Quads are kept in one vertex array until something that changes GL state
// (colour mask, target, clear) or endFrame() flushes them: one upload, then one draw call per
// run of quads sharing texture and blend function.
//
// What cannot change a pixel is not drawn: a quad wholly outside the target (a node parked far
// off the window, a particle flown away) or fully transparent under a blend that then keeps
// the destination (a sprite at opacity 0). An opaque picture drawn fully opaque with an "over"
// blend is drawn with blending off, which writes the very same pixels at less fill cost.
// A clip rectangle (setClip) keeps the draws after it inside a rectangle of the current
// target, through GL's scissor: what lies under an opaque cover needs drawing only where the
// cover lets it show.
// It does not own the GL context or the window: hosts make the context current.
#pragma once
#include <cstdint>
#include <vector>

#include "base/Geometry.h"
#include "render/VertexStream.h"

namespace eng {

class Texture;

// The colour multiplies the texel. Textures are premultiplied, so with the default blend pass
// the colour premultiplied too: (r*a, g*a, b*a, a) for tint (r, g, b) at opacity a.
struct QuadVertex {
    float x, y;  // design points
    float u, v;  // texture coordinates, v = 0 at the picture's top row
    uint8_t r, g, b, a;
};

class Renderer {
public:
    Renderer() = default;
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Compiles the shader and makes the buffers. Needs a current GL ES 2 context.
    bool init();
    // Forgets every GL object without deleting it (the context that held them is gone), then init().
    bool reinit();

    // Targets the framebuffer that was bound at init (the window, or the headless host's FBO)
    // with the viewport in pixels and a projection of the design size.
    void beginFrame(int viewportW, int viewportH, Size design, Color4F clear = {0, 0, 0, 1}) {
        beginFrame(0, 0, viewportW, viewportH, design, clear);
    }
    // The frame drawn into part of the framebuffer: (x, y) its lower left corner in GL pixels.
    // The whole framebuffer is cleared, so what lies outside the frame is the clear colour.
    void beginFrame(int x, int y, int viewportW, int viewportH, Size design, Color4F clear);
    void endFrame();
    // "The window" the frames go to: what was bound at init(), unless changed here.
    uint32_t windowFramebuffer() const { return defaultFbo_; }
    void setWindowFramebuffer(uint32_t fbo) { defaultFbo_ = fbo; }

    // Draws one quad: v[0] bottom left, v[1] bottom right, v[2] top left, v[3] top right.
    // A null texture draws the quad in its vertex colour; an empty texture draws nothing.
    void drawQuad(const Texture* texture, const QuadVertex v[4], BlendFunc blend);
    void flush();

    void setColorMask(bool r, bool g, bool b, bool a);
    // Quads drawn from here on fill only the pixels inside `rect` (design points of the current
    // target), until clearClip() or the target changes; popTarget() gives the target below its
    // clip back. An empty rect lets nothing through.
    void setClip(const Rect& rect);
    void clearClip();

    // Render-to-texture support: binds `fbo` with a viewport of w x h pixels and a projection
    // of `design` points; popTarget() restores the previous target exactly.
    void pushTarget(uint32_t fbo, int w, int h, Size design);
    void popTarget();
    void clear(Color4F color);

    int drawCallsLastFrame() const { return lastDrawCalls_; }
    // Quads drawn (culled ones are not counted), and of those the ones drawn without blending.
    int quadsLastFrame() const { return lastQuads_; }
    // Pixels the quads covered from the end of the frame before to the end of the last one (so
    // with the render textures drawn between frames), each clipped to its target: the fill.
    int64_t pixelsFilledLastFrame() const { return lastPixels_; }
    int opaqueQuadsLastFrame() const { return lastOpaqueQuads_; }

private:
    struct Target {
        uint32_t fbo;
        int w, h;
        Size design;
        int x = 0, y = 0;
        bool clipped = false;
        Rect clip{};  // design points, inside the target
    };
    void applyTarget(const Target& t);
    void applyClip();
    void bindState();
    void uploadBatch();

    uint32_t program_ = 0, ibo_ = 0, whiteTexture_ = 0;
    VertexStream stream_;
    bool kickEarly_ = false;  // flush the GL every kKickQuads quads drawn in long runs
    int locProjection_ = -1, locTexture_ = -1;
    uint32_t defaultFbo_ = 0;
    bool culled(const QuadVertex v[4], BlendFunc blend) const;
    // One run of quads sharing texture and blend: one draw call at flush().
    struct Run { uint32_t texture; BlendFunc blend; bool opaque; int firstQuad, quads; };
    std::vector<QuadVertex> batch_;
    std::vector<Run> runs_;
    std::vector<Target> targets_;  // saved targets under the current one
    Target current_{};
    uint32_t boundTexture_ = 0;    // GL state as last set by flush(), to skip repeats
    BlendFunc boundBlend_{};
    bool boundBlendValid_ = false;
    bool blendingOn_ = true;
    int drawCalls_ = 0, quads_ = 0, lastDrawCalls_ = 0, lastQuads_ = 0;
    int64_t pixels_ = 0, lastPixels_ = 0;
    int opaqueQuads_ = 0, lastOpaqueQuads_ = 0;
};

}  // namespace eng
