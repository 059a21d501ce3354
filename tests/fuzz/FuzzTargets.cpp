/*
 * Hands raw bytes to the engine's readers and then uses what they produced, so that a broken
 * result shows up in later steps too. Readers that take a path get the bytes through a scratch
 * file, which is removed at the end. Particle inputs share one director, made on the first such
 * input and kept for the process, while a settings input opens its own store twice: once to write,
 * once to check.
 */
#include "FuzzTargets.h"

#include <unistd.h>

#include <filesystem>


#include "director/Director.h"
#include "platform/FileUtils.h"
#include "platform/SettingsStore.h"
#include "render/native/HeadlessGL.h"
#include "render/Image.h"
#include "render/Renderer.h"
#include "scene/ParticleSystem.h"
#include "scene/Scene.h"

namespace fuzz {

namespace {
// One scratch file per process: libFuzzer runs one input at a time.
std::string scratch(const char* name) {
    // The process id keeps fuzzers running side by side from overwriting each other's input.
    return "/tmp/brindelle-fuzz-" + std::to_string(getpid()) + "-" + name;
}

bool writeScratch(const std::string& path, const uint8_t* data, size_t size) {
    return eng::FileUtils::writeFileAtomic(path, std::string(reinterpret_cast<const char*>(data), size));
}

// A director on an offscreen context, made once: particles draw for real.
eng::Director* director() {
    static eng::HeadlessGL gl;
    static eng::Director* d = [] {
        gl.create(64, 64);
        auto* dir = eng::Director::getInstance();
        dir->setOpenGLView(64, 64);
        dir->getOpenGLView()->setDesignResolutionSize(768, 1024, eng::ResolutionPolicy::ExactFit);
        dir->setRendererReady();
        return dir;
    }();
    return d;
}
}  // namespace

void jpegSeeds(const char* dir) {
    namespace fs = std::filesystem;
    const fs::path assets = fs::path(dir).parent_path() / "png";
    int made = 0;
    std::error_code ec;
    // With the error code given, a missing folder yields an empty loop instead of an exception.
    for (const auto& e : fs::directory_iterator(assets, ec)) {
        if (e.path().extension() != ".png" || made >= 24) continue;
        eng::Image img = eng::Image::load(e.path().string(), nullptr);
        // Only saved files count, so the qualities run 40, 42 and so on up to 86 for the 24th.
        if (!img.empty() && img.saveJPEG((fs::path(dir) / e.path().stem()).string() + ".jpg", 40 + made * 2)) ++made;
    }
}

void picture(const uint8_t* data, size_t size) {
    eng::Image img = eng::Image::decode(data, size);
    if (!img.empty()) img.premultiply();
}

void particles(const uint8_t* data, size_t size) {
    eng::Director* d = director();
    const std::string path = scratch("particles.plist");
    if (!writeScratch(path, data, size)) return;
    eng::Scene* scene = eng::Scene::create();
    eng::ParticleSystem* ps = eng::ParticleSystem::create(path);
    ps->setPosition(384, 512);
    scene->addChild(ps);
    d->replaceScene(scene);
    for (int i = 0; i < 4; ++i) d->mainLoop(0.25f);
    ::unlink(path.c_str());
}

void settings(const uint8_t* data, size_t size) {
    const std::string path = scratch("settings.sqlite");
    // SQLite would apply a log or journal left by an earlier input to the new file, so the side
    // files go first.
    for (const char* side : {"", "-wal", "-shm", "-journal"}) ::unlink((path + side).c_str());
    if (!writeScratch(path, data, size)) return;
    bool writable = false;
    {
        eng::SettingsStore store;
        writable = store.open(path) && !store.isReadOnly();
        for (const auto& [key, value] : store.all()) {
            store.getInt(key);
            store.getFloat(key);
            store.getString(key);
        }
        store.setInt("MyMultiLanguageID", store.getInt("MyMultiLanguageID") + 1);
        store.setString("fuzz", "kept");
        store.flush();
    }
    // Whatever the file was, what was flushed must read back.
    eng::SettingsStore again;
    // A lost write is no crash by itself; the trap makes it one.
    if (writable && again.open(path) && again.getString("fuzz") != "kept") __builtin_trap();
    again.close();
    for (const std::string& kept : {path, path + ".corrupt"})
        for (const char* side : {"", "-wal", "-shm", "-journal"}) ::unlink((kept + side).c_str());
}

}  // namespace fuzz
