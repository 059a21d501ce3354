#include "render/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>

#include "base/Assert.h"
#include "base/Log.h"
#include "render/QuadFill.h"
#include "render/Texture.h"

namespace eng {

namespace {

// 16-bit indices reach 65536 vertices: 16384 quads between two uploads.
constexpr int kMaxQuads = 16384;
// A software rasteriser starts on a frame's pixels only when it is flushed, and until then its
// threads wait for the one that takes the draws. Handing it every so many quads lets it fill the
// first ones while the rest are still coming: a frame of 8000 small sprites in 80 % of the time.
// Only long runs are handed over so: a batch of many short runs is bound by the draw calls
// themselves, and there the early start slowed the drawing thread (8000 one-quad runs, 15 → 18 ms).
constexpr int kKickQuads = 1024, kKickRuns = 16;

enum Attrib : GLuint { kPosition = 0, kTexCoord = 1, kColor = 2 };

const char* kVertexShader = R"(
attribute vec2 aPosition;
attribute vec2 aTexCoord;
attribute vec4 aColor;
uniform mat4 uProjection;
varying vec2 vTexCoord;
varying vec4 vColor;
void main() {
    vTexCoord = aTexCoord;
    vColor = aColor;
    gl_Position = uProjection * vec4(aPosition, 0.0, 1.0);
}
)";

const char* kFragmentShader = R"(
precision mediump float;
uniform sampler2D uTexture;
varying vec2 vTexCoord;
varying vec4 vColor;
void main() {
    gl_FragColor = texture2D(uTexture, vTexCoord) * vColor;
}
)";

GLuint compile(GLenum type, const char* source) {
    GLuint s = glCreateShader(type);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char info[512] = {};
        glGetShaderInfoLog(s, sizeof info, nullptr, info);
        log("Renderer: shader does not compile: %s", info);
        glDeleteShader(s);
        return 0;
    }
    return s;
}

GLuint link(GLuint vs, GLuint fs) {
    GLuint p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    glBindAttribLocation(p, kPosition, "aPosition");
    glBindAttribLocation(p, kTexCoord, "aTexCoord");
    glBindAttribLocation(p, kColor, "aColor");
    glLinkProgram(p);
    glDeleteShader(vs);  // flagged; freed with the program
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char info[512] = {};
        glGetProgramInfoLog(p, sizeof info, nullptr, info);
        log("Renderer: shader does not link: %s", info);
        glDeleteProgram(p);
        return 0;
    }
    return p;
}

}  // namespace

Renderer::~Renderer() {
    // The host destroys the renderer before its context; a renderer never initialised owns nothing.
    if (program_) glDeleteProgram(program_);
    if (ibo_) glDeleteBuffers(1, &ibo_);
    if (whiteTexture_) glDeleteTextures(1, &whiteTexture_);
}

bool Renderer::init() {
    GLuint vs = compile(GL_VERTEX_SHADER, kVertexShader);
    GLuint fs = compile(GL_FRAGMENT_SHADER, kFragmentShader);
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return false;
    }
    program_ = link(vs, fs);
    if (!program_) return false;
    locProjection_ = glGetUniformLocation(program_, "uProjection");
    locTexture_ = glGetUniformLocation(program_, "uTexture");

    std::vector<GLushort> indices(size_t(kMaxQuads) * 6);
    for (int q = 0; q < kMaxQuads; ++q) {
        // v0 bottom left, v1 bottom right, v2 top left, v3 top right: two triangles sharing 1-2.
        const GLushort b = GLushort(q * 4);
        const GLushort quad[6] = {b, GLushort(b + 1), GLushort(b + 2), GLushort(b + 2), GLushort(b + 1),
                                  GLushort(b + 3)};
        for (int i = 0; i < 6; ++i) indices[size_t(q) * 6 + i] = quad[i];
    }
    glGenBuffers(1, &ibo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(GLushort)), indices.data(),
                 GL_STATIC_DRAW);
    // Mapping buffers came with ES 3; the version string reads "OpenGL ES 3.2 Mesa ...".
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    int major = 0;
    if (version && std::sscanf(version, "OpenGL ES %d", &major) != 1) major = 0;
    stream_.init(major >= 3);
    // Mesa's threaded software rasteriser; a GPU starts on its own, and a tiling one would pay
    // for a flush in the middle of a frame by storing and reloading its tiles.
    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    kickEarly_ = renderer && std::strstr(renderer, "llvmpipe");

    const uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &whiteTexture_);
    glBindTexture(GL_TEXTURE_2D, whiteTexture_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glBindTexture(GL_TEXTURE_2D, 0);

    // Whatever is bound now is "the window": 0 on a real surface, the FBO of a headless context.
    GLint fbo = 0, viewport[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &fbo);
    glGetIntegerv(GL_VIEWPORT, viewport);
    defaultFbo_ = uint32_t(fbo);
    current_ = {defaultFbo_, viewport[2], viewport[3], Size(float(viewport[2]), float(viewport[3]))};
    batch_.reserve(size_t(kMaxQuads) * 4);
    return true;
}

bool Renderer::reinit() {
    program_ = ibo_ = whiteTexture_ = 0;
    stream_.forget();
    batch_.clear();
    runs_.clear();
    targets_.clear();
    return init();
}

void Renderer::bindState() {
    glUseProgram(program_);
    glUniform1i(locTexture_, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glEnableVertexAttribArray(kPosition);
    glEnableVertexAttribArray(kTexCoord);
    glEnableVertexAttribArray(kColor);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    blendingOn_ = true;
    // Forget the cached texture and blend: someone else may have changed them between frames.
    boundTexture_ = 0;
    boundBlendValid_ = false;
}

void Renderer::uploadBatch() {
    const size_t at = stream_.upload(batch_.data(), batch_.size() * sizeof(QuadVertex));
    // The static indices count from the batch's first vertex, wherever the stream put it.
    auto field = [at](size_t offset) { return reinterpret_cast<const void*>(at + offset); };
    glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(QuadVertex), field(offsetof(QuadVertex, x)));
    glVertexAttribPointer(kTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(QuadVertex), field(offsetof(QuadVertex, u)));
    glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(QuadVertex), field(offsetof(QuadVertex, r)));
}

void Renderer::applyTarget(const Target& t) {
    current_ = t;
    glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
    glViewport(t.x, t.y, t.w, t.h);
    applyClip();
    // Orthographic: design (0,0) bottom left to clip (-1,-1), (width,height) to (1,1).
    const float sx = t.design.width > 0 ? 2.0f / t.design.width : 0.0f;
    const float sy = t.design.height > 0 ? 2.0f / t.design.height : 0.0f;
    const float m[16] = {sx, 0, 0, 0, 0, sy, 0, 0, 0, 0, 1, 0, -1, -1, 0, 1};
    glUseProgram(program_);
    glUniformMatrix4fv(locProjection_, 1, GL_FALSE, m);
}

void Renderer::applyClip() {
    const Target& t = current_;
    if (!t.clipped) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    // Whole pixels, rounded outwards: a pixel the rectangle touches is drawn as without a clip.
    const float kx = t.design.width > 0 ? float(t.w) / t.design.width : 0;
    const float ky = t.design.height > 0 ? float(t.h) / t.design.height : 0;
    const int x0 = int(std::floor(t.clip.minX() * kx)), y0 = int(std::floor(t.clip.minY() * ky));
    const int x1 = int(std::ceil(t.clip.maxX() * kx)), y1 = int(std::ceil(t.clip.maxY() * ky));
    glEnable(GL_SCISSOR_TEST);
    glScissor(t.x + x0, t.y + y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
}

void Renderer::setClip(const Rect& rect) {
    flush();
    const Size& d = current_.design;
    const float x0 = std::clamp(rect.minX(), 0.0f, d.width), x1 = std::clamp(rect.maxX(), 0.0f, d.width);
    const float y0 = std::clamp(rect.minY(), 0.0f, d.height), y1 = std::clamp(rect.maxY(), 0.0f, d.height);
    current_.clipped = true;
    current_.clip = Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
    applyClip();
}

void Renderer::clearClip() {
    if (!current_.clipped) return;
    flush();
    current_.clipped = false;
    applyClip();
}

void Renderer::beginFrame(int x, int y, int viewportW, int viewportH, Size design, Color4F clearColor) {
    drawCalls_ = quads_ = opaqueQuads_ = 0;
    batch_.clear();
    runs_.clear();
    if (!targets_.empty()) {
        log("Renderer: %d render targets were left pushed", int(targets_.size()));
        targets_.clear();
    }
    bindState();
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    applyTarget({defaultFbo_, viewportW, viewportH, design, x, y});
    clear(clearColor);
}

void Renderer::endFrame() {
    flush();
    lastDrawCalls_ = drawCalls_;
    lastQuads_ = quads_;
    lastPixels_ = pixels_;
    pixels_ = 0;  // from here on the next frame's: a render texture drawn between frames too
    lastOpaqueQuads_ = opaqueQuads_;
}

namespace {
// The blends under which a source of alpha 1 replaces the destination, and one of alpha 0
// (with no colour where the source is not scaled by its alpha) leaves it as it was.
bool overBlend(BlendFunc b) {
    return b.dst == blend::ONE_MINUS_SRC_ALPHA && (b.src == blend::ONE || b.src == blend::SRC_ALPHA);
}
bool keepsDestinationAtZeroAlpha(BlendFunc b) {
    return (b.dst == blend::ONE_MINUS_SRC_ALPHA || b.dst == blend::ONE) &&
           (b.src == blend::ONE || b.src == blend::SRC_ALPHA);
}
}  // namespace

bool Renderer::culled(const QuadVertex v[4], BlendFunc blend) const {
    float x0 = v[0].x, x1 = v[0].x, y0 = v[0].y, y1 = v[0].y;
    bool clear = true, black = true;
    for (int i = 0; i < 4; ++i) {
        x0 = std::min(x0, v[i].x), x1 = std::max(x1, v[i].x);
        y0 = std::min(y0, v[i].y), y1 = std::max(y1, v[i].y);
        clear = clear && v[i].a == 0;
        black = black && v[i].r == 0 && v[i].g == 0 && v[i].b == 0;
    }
    // Pixel centres lie inside the target, so a quad that only touches its edge covers none.
    const Size& d = current_.design;
    if (x1 <= 0 || y1 <= 0 || x0 >= d.width || y0 >= d.height) return true;
    if (current_.clipped) {
        const Rect& c = current_.clip;
        if (c.size.width <= 0 || c.size.height <= 0 || x1 <= c.minX() || y1 <= c.minY() || x0 >= c.maxX() ||
            y0 >= c.maxY())
            return true;
    }
    return clear && keepsDestinationAtZeroAlpha(blend) && (blend.src == blend::SRC_ALPHA || black);
}

void Renderer::drawQuad(const Texture* texture, const QuadVertex v[4], BlendFunc blend) {
    if (texture && texture->empty()) return;  // a picture that failed to load shows nothing
    if (culled(v, blend)) return;
    if (batch_.size() >= size_t(kMaxQuads) * 4) flush();
    const uint32_t name = texture ? texture->glName() : whiteTexture_;
    const bool opaque = (!texture || texture->opaque()) && overBlend(blend) && v[0].a == 255 &&
                        v[1].a == 255 && v[2].a == 255 && v[3].a == 255;
    if (runs_.empty() || runs_.back().texture != name || !(runs_.back().blend == blend) ||
        runs_.back().opaque != opaque)
        runs_.push_back({name, blend, opaque, int(batch_.size() / 4), 0});
    ++runs_.back().quads;
    batch_.insert(batch_.end(), v, v + 4);
    ++quads_;
    pixels_ += current_.clipped ? quadPixelsInside(v, current_.clip, current_.design, current_.w, current_.h)
                                : quadPixelsInside(v, current_.design, current_.w, current_.h);
    if (opaque) ++opaqueQuads_;
    if (kickEarly_ && batch_.size() >= size_t(kKickQuads) * 4 && runs_.size() <= size_t(kKickRuns)) {
        flush();
        glFlush();
    }
}

void Renderer::flush() {
    if (batch_.empty()) return;
    uploadBatch();  // everything since the last flush goes up in one piece
    for (const Run& run : runs_) {
        if (boundTexture_ != run.texture) {
            glBindTexture(GL_TEXTURE_2D, run.texture);
            boundTexture_ = run.texture;
        }
        if (blendingOn_ == run.opaque) {
            blendingOn_ = !run.opaque;
            if (blendingOn_) glEnable(GL_BLEND);
            else glDisable(GL_BLEND);
        }
        if (!boundBlendValid_ || !(boundBlend_ == run.blend)) {
            glBlendFunc(run.blend.src, run.blend.dst);
            boundBlend_ = run.blend;
            boundBlendValid_ = true;
        }
        // The static indices of quad q name vertices 4q..4q+3, so a run starts at its own offset.
        const size_t firstIndex = size_t(run.firstQuad) * 6;
        glDrawElements(GL_TRIANGLES, GLsizei(run.quads * 6), GL_UNSIGNED_SHORT,
                       reinterpret_cast<const void*>(firstIndex * sizeof(GLushort)));
        ++drawCalls_;
    }
    batch_.clear();
    runs_.clear();
}

void Renderer::setColorMask(bool r, bool g, bool b, bool a) {
    flush();
    glColorMask(r, g, b, a);
}

void Renderer::pushTarget(uint32_t fbo, int w, int h, Size design) {
    flush();
    targets_.push_back(current_);
    // Render textures may be drawn outside a frame (at load time): make our state current.
    bindState();
    applyTarget({fbo, w, h, design});
}

void Renderer::popTarget() {
    if (!ENG_EXPECT(!targets_.empty(), "Renderer: popTarget without pushTarget")) return;
    flush();
    Target t = targets_.back();
    targets_.pop_back();
    applyTarget(t);
}

void Renderer::clear(Color4F color) {
    flush();
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace eng
