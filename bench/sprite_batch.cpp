// Sprite batching: a field of moving, tinted sprites drawn offscreen by the engine (a scene of
// sprite nodes moved every frame, drawn by the director) and, in the same run, by SDL2's own
// SDL_Renderer (GLES2 backend, batching on) and by SFML 2.5 (one sf::Sprite draw per sprite,
// and one sf::VertexArray per run of a picture) on the same Mesa driver. All clear to the same
// colour and draw the same pixels. Each frame ends by reading one pixel back, so the GPU's work
// is in the time too.
//
//   bench_sprite_batch [SPRITES SIDE [FRAMES [ours|sdl|sfml [grouped|interleaved]]]]
//
// Without arguments a sweep of sprite counts and sizes: at 48 px the software rasteriser's fill
// hides what submitting a sprite costs, at 8-16 px it does not. Each size is timed with the
// sprites drawn in runs of one picture (how a scene's layers come out) and with the pictures
// interleaved (every sprite a new batch); the figures are each peer's time over ours.
//
// SFML 2.5 draws through desktop GL on an X display: without one its side is left out with a
// note; ./run bench gives it a virtual one (xvfb-run).
#include <SDL2/SDL.h>
#include <SFML/Graphics.hpp>
#include <X11/Xlib.h>
#include <GLES2/gl2.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "Figures.h"
#include "OffscreenDirector.h"
#include "base/Ref.h"
#include "director/Director.h"
#include "render/native/HeadlessGL.h"
#include "render/Image.h"
#include "render/Renderer.h"
#include "render/Texture.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"

namespace {

constexpr int kWinW = 768, kWinH = 1024, kTextures = 4, kSide = 64, kWarmup = 10, kRounds = 3, kFrames = 40;
// What every side clears to before its sprites.
constexpr uint8_t kClear[3] = {25, 25, 38};

// The sweep: sprite count and average side in pixels.
struct FieldSize {
    int sprites;
    float side;
};
constexpr FieldSize kSweep[] = {{2000, 48}, {2000, 16}, {8000, 8}};

struct Sprite {
    float x, y, vx, vy, size;
    uint8_t r, g, b, a;
    int texture;
};

// A soft disc in one of a few colours, straight alpha, as the art tools write pictures.
eng::Image makePicture(int index) {
    static const uint8_t colours[kTextures][3] = {{250, 120, 160}, {120, 200, 250}, {250, 220, 90}, {160, 240, 140}};
    eng::Image img;
    img.width = img.height = kSide;
    img.rgba.resize(kSide * kSide * 4);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const float dx = x + 0.5f - kSide / 2.0f, dy = y + 0.5f - kSide / 2.0f;
            const float d = std::sqrt(dx * dx + dy * dy) / (kSide / 2.0f);
            uint8_t* p = img.pixel(x, y);
            p[0] = colours[index][0];
            p[1] = colours[index][1];
            p[2] = colours[index][2];
            p[3] = uint8_t(255 * std::fmin(1.0f, std::fmax(0.0f, (1.0f - d) * 4)));
        }
    return img;
}

std::vector<Sprite> makeField(int n, bool grouped, float side) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> pos(0, 1), vel(-4, 4), size(side / 2, side * 1.5f);
    std::uniform_int_distribution<int> tint(96, 255);
    std::vector<Sprite> field(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        Sprite& s = field[size_t(i)];
        s = {pos(rng) * kWinW, pos(rng) * kWinH, vel(rng), vel(rng), size(rng),
             uint8_t(tint(rng)), uint8_t(tint(rng)), uint8_t(tint(rng)), uint8_t(tint(rng)),
             grouped ? i * kTextures / n : i % kTextures};
    }
    return field;
}

void step(Sprite& s) {
    s.x += s.vx;
    s.y += s.vy;
    if (s.x < 0 || s.x > kWinW) s.vx = -s.vx;
    if (s.y < 0 || s.y > kWinH) s.vy = -s.vy;
}

using Clock = std::chrono::steady_clock;

double msPerFrame(Clock::time_point start, int frames) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count() / frames;
}

struct Result {
    double ms = 0;
    int drawCalls = 0;
    bool ok = false;
};

Result runOurs(std::vector<Sprite> field, int frames) {
    Result res;
    eng::HeadlessGL gl;
    eng::Director* d = startOffscreenDirector(gl);
    if (!d) return res;
    std::vector<eng::RefPtr<eng::Texture>> textures;
    for (int i = 0; i < kTextures; ++i) textures.emplace_back(eng::Texture::createFromImage(makePicture(i)));
    eng::Scene* scene = eng::Scene::create();
    std::vector<eng::Sprite*> nodes;
    for (const Sprite& s : field) {
        eng::Sprite* node = eng::Sprite::createWithTexture(textures[size_t(s.texture)].get());
        node->setScale(s.size / kSide);
        node->setColor({s.r, s.g, s.b});
        node->setOpacity(s.a);
        scene->addChild(node);
        nodes.push_back(node);
    }
    d->runWithScene(scene);
    d->clearColor = {kClear[0] / 255.0f, kClear[1] / 255.0f, kClear[2] / 255.0f, 1};
    Clock::time_point start{};
    for (int f = 0; f < kWarmup + frames; ++f) {
        if (f == kWarmup) start = Clock::now();
        for (size_t i = 0; i < field.size(); ++i) {
            step(field[i]);
            nodes[i]->setPosition(field[i].x, field[i].y);
        }
        d->mainLoop(1.0f / 60);
        uint8_t px[4];
        glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, px);
    }
    res.ms = msPerFrame(start, frames);
    res.drawCalls = d->getRenderer()->drawCallsLastFrame();
    textures.clear();
    eng::Director::destroyInstance();  // before the context goes
    res.ok = true;
    return res;
}

Result runSdl(std::vector<Sprite> field, int frames) {
    Result res;
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");  // linear, as ours
    const char* driver = nullptr;
    for (const char* d : {"offscreen", "dummy"}) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, d);
        if (SDL_Init(SDL_INIT_VIDEO) == 0) {
            driver = d;
            break;
        }
    }
    if (!driver) {
        std::printf("SDL: no video driver (%s)\n", SDL_GetError());
        return res;
    }
    SDL_Window* win = SDL_CreateWindow("bench", 0, 0, kWinW, kWinH, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
    SDL_Renderer* ren = win ? SDL_CreateRenderer(win, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    SDL_RendererInfo info{};
    if (!ren || SDL_GetRendererInfo(ren, &info) != 0 || std::string(info.name) != "opengles2") {
        std::printf("SDL: no opengles2 renderer on '%s' (%s)\n", driver, ren ? info.name : SDL_GetError());
        if (ren) SDL_DestroyRenderer(ren);
        if (win) SDL_DestroyWindow(win);
        SDL_Quit();
        return res;
    }
    std::vector<SDL_Texture*> textures;
    for (int i = 0; i < kTextures; ++i) {
        eng::Image img = makePicture(i);
        SDL_Texture* t = SDL_CreateTexture(ren, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, kSide, kSide);
        SDL_UpdateTexture(t, nullptr, img.rgba.data(), kSide * 4);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        textures.push_back(t);
    }
    Clock::time_point start{};
    for (int f = 0; f < kWarmup + frames; ++f) {
        if (f == kWarmup) start = Clock::now();
        SDL_SetRenderDrawColor(ren, kClear[0], kClear[1], kClear[2], 255);
        SDL_RenderClear(ren);
        for (Sprite& s : field) {
            step(s);
            SDL_Texture* t = textures[size_t(s.texture)];
            SDL_SetTextureColorMod(t, s.r, s.g, s.b);
            SDL_SetTextureAlphaMod(t, s.a);
            // SDL's y axis points down; the field is symmetric, so only the direction differs.
            const SDL_FRect dst{s.x - s.size / 2, kWinH - s.y - s.size / 2, s.size, s.size};
            SDL_RenderCopyF(ren, t, nullptr, &dst);
        }
        uint8_t px[4];
        const SDL_Rect one{0, 0, 1, 1};
        SDL_RenderReadPixels(ren, &one, SDL_PIXELFORMAT_ABGR8888, px, 4);
        SDL_RenderPresent(ren);
    }
    res.ms = msPerFrame(start, frames);
    res.ok = true;
    for (SDL_Texture* t : textures) SDL_DestroyTexture(t);
    SDL_DestroyRenderer(ren);
    SDL_DestroyWindow(win);
    SDL_Quit();
    static bool told = false;
    if (!told) std::printf("SDL video driver: %s, renderer %s\n", driver, info.name);
    told = true;
    return res;
}

// Whether the X display answers, given a few seconds, SFML aborting the process when it cannot
// open one. The connection stays open to the end: an X server resets when its last client
// leaves, and SFML's own connection comes and goes with its objects, so a new one could find
// the server in the middle of its reset.
bool displayAnswers() {
    static const bool answers = [] {
        if (!std::getenv("DISPLAY")) return false;
        for (int i = 0; i < 100; ++i) {
            if (XOpenDisplay(nullptr)) return true;  // kept open
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }();
    return answers;
}

// SFML draws into a render texture of the window's size (its own GL context on the X display):
// either one sf::Sprite draw per sprite, or one sf::VertexArray of quads per run of a picture.
Result runSfml(std::vector<Sprite> field, int frames, bool vertexArrays) {
    Result res;
    if (!displayAnswers()) return res;
    sf::RenderTexture target;
    if (!target.create(kWinW, kWinH)) {
        std::printf("SFML: no render texture\n");
        return res;
    }
    std::vector<sf::Texture> textures(kTextures);
    for (int i = 0; i < kTextures; ++i) {
        eng::Image img = makePicture(i);
        textures[size_t(i)].create(kSide, kSide);
        textures[size_t(i)].update(img.rgba.data());
        textures[size_t(i)].setSmooth(true);  // linear, as ours
    }
    std::vector<sf::Sprite> sprites;
    for (const Sprite& s : field) {
        sprites.emplace_back(textures[size_t(s.texture)]);
        sprites.back().setOrigin(kSide / 2.0f, kSide / 2.0f);
        sprites.back().setScale(s.size / kSide, s.size / kSide);
        sprites.back().setColor(sf::Color(s.r, s.g, s.b, s.a));
    }
    sf::VertexArray run(sf::Quads);
    Clock::time_point start{};
    for (int f = 0; f < kWarmup + frames; ++f) {
        if (f == kWarmup) start = Clock::now();
        target.clear(sf::Color(kClear[0], kClear[1], kClear[2]));
        int runTexture = -1;
        auto drawRun = [&] {
            if (run.getVertexCount()) target.draw(run, &textures[size_t(runTexture)]);
            run.clear();
        };
        for (size_t i = 0; i < field.size(); ++i) {
            Sprite& s = field[i];
            step(s);
            // SFML's y axis points down; the field is symmetric, so only the direction differs.
            const float x = s.x, y = kWinH - s.y;
            if (!vertexArrays) {
                sprites[i].setPosition(x, y);
                target.draw(sprites[i]);
                continue;
            }
            if (s.texture != runTexture) {
                drawRun();
                runTexture = s.texture;
            }
            const float h = s.size / 2;
            const sf::Color c(s.r, s.g, s.b, s.a);
            run.append({{x - h, y - h}, c, {0, 0}});
            run.append({{x + h, y - h}, c, {float(kSide), 0}});
            run.append({{x + h, y + h}, c, {float(kSide), float(kSide)}});
            run.append({{x - h, y + h}, c, {0, float(kSide)}});
        }
        drawRun();
        target.display();
        uint8_t px[4];
        glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, px);
    }
    res.ms = msPerFrame(start, frames);
    res.ok = true;
    return res;
}

// Best of a few rounds for each side, taken in turns: the machine is shared. One after the
// other, as each renderer owns the only current context while it runs.
bool compare(int n, float side, bool grouped, int frames, const std::string& only) {
    const std::vector<Sprite> field = makeField(n, grouped, side);
    Result ours{1e9, 0, true}, sdl{1e9, 0, true}, sfSprites{1e9, 0, true}, sfArrays{1e9, 0, true};
    const bool withSfml = displayAnswers() && (only.empty() || only == "sfml");
    for (int round = 0; round < kRounds && ours.ok && sdl.ok; ++round) {
        const Result o = only.empty() || only == "ours" ? runOurs(field, frames) : Result{1, 0, true};
        const Result s = only.empty() || only == "sdl" ? runSdl(field, frames) : Result{1, 0, true};
        ours = {std::min(ours.ms, o.ms), o.drawCalls, o.ok};
        sdl = {std::min(sdl.ms, s.ms), s.drawCalls, s.ok};
        if (!withSfml) continue;
        for (auto [arrays, best] : {std::pair{false, &sfSprites}, std::pair{true, &sfArrays}}) {
            const Result r = runSfml(field, frames, arrays);
            *best = {std::min(best->ms, r.ms), 0, best->ok && r.ok};
        }
    }
    if (!ours.ok || !sdl.ok) return false;
    char group[96];
    std::snprintf(group, sizeof group, "sprites %s, %d of %.0f px", grouped ? "grouped" : "interleaved", n, side);
    figure(group, "ours ms/frame", ours.ms);
    figure(group, "SDL_Renderer ms/frame", sdl.ms);
    figure(group, "SDL/ours", sdl.ms / ours.ms);
    figure(group, "our draw calls", ours.drawCalls);
    if (withSfml && sfSprites.ok && sfArrays.ok) {
        figure(group, "SFML sprites ms/frame", sfSprites.ms);
        figure(group, "SFML sprites/ours", sfSprites.ms / ours.ms);
        figure(group, "SFML vertex arrays ms/frame", sfArrays.ms);
        figure(group, "SFML vertex arrays/ours", sfArrays.ms / ours.ms);
    }
    std::fflush(stdout);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<FieldSize> sweep(std::begin(kSweep), std::end(kSweep));
    if (argc > 2) sweep = {{std::max(1, std::atoi(argv[1])), float(std::max(1, std::atoi(argv[2])))}};
    const int frames = argc > 3 ? std::max(1, std::atoi(argv[3])) : kFrames;
    const std::string only = argc > 4 ? argv[4] : "";  // "ours", "sdl" or "sfml", for profiling one side
    const std::string order = argc > 5 ? argv[5] : "";  // "grouped" or "interleaved": one field only
    std::printf("from %d %dx%d pictures, %dx%d offscreen, best of %d rounds of %d frames\n", kTextures, kSide, kSide,
                kWinW, kWinH, kRounds, frames);
    if (!displayAnswers()) std::printf("SFML left out: no X display answers (DISPLAY is '%s')\n", std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "");
    int status = 0;
    for (const FieldSize& f : sweep)
        for (bool grouped : {true, false})
            if ((order.empty() || (order == "grouped") == grouped) && !compare(f.sprites, f.side, grouped, frames, only)) status = 1;
    return status;
}
