// A full-screen frame with running particle systems: the director's whole frame (timers, the
// particles' update, drawing a full-window background and every particle) on the offscreen
// GL context, ending with glFinish so the GPU's work is in the time too.
//
//   bench_particles_frame [--frames N] [--shot FILE.png] [PLIST...]
//
// By default the three largest systems the game runs: the completion burst (300, restarted
// whenever it ends), the hair salon's shower (220) and the bath shower (160). Prints the frame
// time's p50, p99 and maximum.
#include <GLES2/gl2.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "Figures.h"
#include "OffscreenDirector.h"
#include "director/Director.h"
#include "director/GLView.h"
#include "platform/FileUtils.h"
#include "render/native/HeadlessGL.h"
#include "render/Renderer.h"
#include "render/Texture.h"
#include "scene/ParticleSystem.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"

using namespace eng;

namespace {

Image gradient(int w, int h) {
    Image img;
    img.width = w;
    img.height = h;
    img.rgba.resize(size_t(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = img.pixel(x, y);
            p[0] = uint8_t(200 + 55 * x / w);
            p[1] = uint8_t(160 + 60 * y / h);
            p[2] = 230;
            p[3] = 255;
        }
    return img;
}

}  // namespace

int main(int argc, char** argv) {
    int frames = 1200;
    std::string shot;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--frames" && i + 1 < argc) frames = std::max(1, std::atoi(argv[++i]));
        else if (a == "--shot" && i + 1 < argc) shot = argv[++i];
        else files.push_back(a);
    }
    if (files.empty()) files = {"PhaseCompleteParticle.plist", "shower1.plist", "new_bathshower_particle.plist"};

    HeadlessGL gl;
    Director* d = startOffscreenDirector(gl);
    if (!d) return 1;

    Scene* scene = Scene::create();
    Sprite* back = Sprite::createWithTexture(Texture::createFromImage(gradient(768, 1024)));
    back->setPosition(384, 512);
    scene->addChild(back);
    std::vector<ParticleSystem*> systems;
    const int cols = files.size() > 3 ? 3 : int(files.size());
    for (size_t i = 0; i < files.size(); ++i) {
        ParticleSystem* ps = ParticleSystem::create(files[i]);
        if (!ps->isLoaded()) {
            std::fprintf(stderr, "cannot load %s (are the assets built?)\n", files[i].c_str());
            return 1;
        }
        const int row = int(i) / cols, col = int(i) % cols;
        const int rows = (int(files.size()) + cols - 1) / cols;
        ps->setPosition(768.0f * (col + 0.5f) / cols, 1024.0f * (rows - row - 0.5f) / rows);
        scene->addChild(ps, 10);
        systems.push_back(ps);
    }
    d->runWithScene(scene);
    const float dt = 1.0f / 60;
    auto step = [&] {
        for (ParticleSystem* ps : systems)
            if (!ps->isActive() && ps->getParticleCount() == 0) ps->resetSystem();
        d->mainLoop(dt);
        glFinish();
    };
    for (int i = 0; i < 120; ++i) step();  // two seconds: the systems reach their full counts

    std::vector<double> ms;
    ms.reserve(size_t(frames));
    long particles = 0;
    for (int i = 0; i < frames; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        step();
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        for (ParticleSystem* ps : systems) particles += ps->getParticleCount();
    }
    std::printf("particles_frame: %zu systems, %.0f particles on average, %d draw calls, %d frames\n",
                systems.size(), double(particles) / frames, d->getRenderer()->drawCallsLastFrame(), frames);
    for (size_t i = 0; i < systems.size(); ++i)
        std::printf("  %-32s max %d, %.0f a second\n", files[i].c_str(), systems[i]->getTotalParticles(),
                    systems[i]->getEmissionRate());
    figure("particles", "frame p50 ms", percentile(ms, 0.5));
    figure("particles", "frame p99 ms", percentile(ms, 0.99));
    figure("particles", "frame max ms", percentile(ms, 1.0));
    if (!shot.empty()) {
        gl.readPixels().savePNG(shot);
        std::printf("last frame saved as %s\n", shot.c_str());
    }
    Director::destroyInstance();
    return 0;
}
