// Saving a 768 x 1024 render texture, as the share buttons and the paint capture do: the time
// to read it back, and to read it back and write it as PNG with alpha, PNG without alpha and
// JPEG into the writable directory.
//
//   bench_render_texture_save [ROUNDS]   (default 10)
//
// The picture drawn into it is the game's main-menu background when the assets are built
// (a real picture compresses like one), otherwise a noisy gradient.
#include <GLES2/gl2.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "Figures.h"
#include "OffscreenDirector.h"
#include "director/Director.h"
#include "director/GLView.h"
#include "platform/FileUtils.h"
#include "render/native/HeadlessGL.h"
#include "render/Texture.h"
#include "render/TextureCache.h"
#include "scene/RenderTexture.h"
#include "scene/Sprite.h"

using namespace eng;

namespace {

// The generator's seed is fixed, so every run encodes the same pixels and the timings stay
// comparable. The noise adds 0 to 23 to each colour channel, which keeps the picture from
// compressing as easily as a smooth gradient would. At x = 767 of 768 red can reach 180 + 59 + 23
// = 262, hence the clamp before the cast, which would otherwise wrap it to 6.
Image noisyGradient(int w, int h) {
    std::mt19937 rng(3);
    Image img;
    img.width = w;
    img.height = h;
    img.rgba.resize(size_t(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = img.pixel(x, y);
            const int n = int(rng() % 24);
            p[0] = uint8_t(std::min(255, 180 + 60 * x / w + n));
            p[1] = uint8_t(std::min(255, 120 + 90 * y / h + n));
            p[2] = uint8_t(200 + n);
            p[3] = 255;
        }
    return img;
}

// Needs at least one round, which main's clamp ensures. For an even count it takes the upper of
// the two middle times: of 10 rounds, index 5, the sixth fastest.
double medianMs(int rounds, const std::function<void()>& fn) {
    std::vector<double> ms;
    for (int i = 0; i < rounds; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        fn();
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

// Size in bytes, or -1 when the file cannot be looked up.
long fileSize(const std::string& path) {
    struct stat st{};
    return stat(path.c_str(), &st) == 0 ? long(st.st_size) : -1;
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    HeadlessGL gl;
    Director* d = startOffscreenDirector(gl);
    if (!d) return 1;
    char dir[] = "/tmp/bench-rt-XXXXXX";
    // mkdtemp writes the unique name over the X's, so dir must be a modifiable array and holds the
    // real path only from here on.
    if (!mkdtemp(dir)) return 1;
    d->getFileUtils()->setWritablePath(dir);

    Sprite* picture = nullptr;
    const char* background = "mainbg.png";
    if (!d->getFileUtils()->fullPathFor(background).empty()) picture = Sprite::create(background);
    // Catches both a background that was not found and one that was found but gave an empty
    // texture.
    if (!picture || picture->getTexture()->empty()) {
        background = "a noisy gradient";
        picture = Sprite::createWithTexture(Texture::createFromImage(noisyGradient(768, 1024)));
    }
    picture->setPosition(384, 512);
    // The picture and the render texture join no scene, so main holds its own reference to each
    // until the releases at the end.
    picture->retain();
    RenderTexture* rt = RenderTexture::create(768, 1024);
    rt->retain();
    rt->beginWithClear(0, 0, 0, 1);
    rt->visitNode(picture);
    rt->end();
    // Waits for the drawing to finish, or the first timed read-back would pay for it as well.
    glFinish();

    std::printf("render_texture_save: 768 x 1024 of %s, median of %d rounds\n", background, rounds);
    const double read = medianMs(rounds, [&] { (void)rt->newImage(); });
    figure("render texture save", "read back upright ms", read);
    struct Case { const char* name; const char* file; RenderTexture::Format format; bool alpha; };
    for (Case c : {Case{"PNG with alpha", "save_alpha.png", RenderTexture::Format::PNG, true},
                   Case{"PNG without alpha", "save_opaque.png", RenderTexture::Format::PNG, false},
                   Case{"JPEG", "save.jpg", RenderTexture::Format::JPEG, false}}) {
        // Each round writes the same name again, so one file is left per case to measure and
        // delete.
        const double ms = medianMs(rounds, [&] { rt->saveToFile(c.file, c.format, c.alpha); });
        const std::string path = std::string(dir) + "/" + c.file;
        figure("render texture save", std::string("save as ") + c.name + " ms", ms);
        figure("render texture save", std::string("save as ") + c.name + " KB", double(fileSize(path) / 1024));
        // rmdir removes only an empty directory, so each file has to go first.
        unlink(path.c_str());
    }
    rt->release();
    picture->release();
    // Comes after both releases and while gl, declared before the director was started, still
    // exists.
    Director::destroyInstance();
    rmdir(dir);
    return 0;
}
