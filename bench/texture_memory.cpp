// Texture memory of each scene: every scene of the scene table opened in turn, the game's own
// way, with a few frames run so its first pictures are in, then what the live textures hold
// in GL, how many names the cache maps and how many atlas pages it keeps, the draw calls of
// its last frame, and how long opening it took (the scene built and its first frame drawn,
// the GL's work included). Each scene is opened after 30 presented frames of the one before it
// in the table, so what the prefetcher fetched ahead in them is cached, as on the road of play.
//
//   bench_texture_memory
#include <chrono>
#include <cstdio>

#include "OffscreenDirector.h"
#include "SceneTable.h"
#include "director/Director.h"
#include "render/native/HeadlessGL.h"
#include "render/Renderer.h"
#include "render/Texture.h"
#include "render/TextureCache.h"

int main() {
    eng::HeadlessGL gl;
    if (!launchGameOffscreen(gl, "/tmp/brindelle-bench-texmem")) return 1;
    eng::Director* d = eng::Director::getInstance();
    printf("%-22s %10s %8s %6s %11s %14s\n", "scene", "GL MiB", "names", "pages", "draw calls", "open ms");
    for (const scenetable::Entry& e : scenetable::entries()) {
        gl.finish();  // the scene before's frames are not this one's build
        const auto t0 = std::chrono::steady_clock::now();
        if (!e.factory || !brindelle_open_scene(e.className)) continue;
        brindelle_frame(1.0 / 60);
        gl.finish();
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        for (int i = 0; i < 30; ++i) {
            brindelle_frame(1.0 / 60);
            gl.present();
        }
        printf("%-22s %10.1f %8zu %6zu %11d %14.1f\n", e.className, double(eng::Texture::liveBytes()) / (1 << 20),
               d->getTextureCache()->size(), d->getTextureCache()->pageCount(), d->getRenderer()->drawCallsLastFrame(), ms);
    }
    brindelle_shutdown();
    return 0;
}
