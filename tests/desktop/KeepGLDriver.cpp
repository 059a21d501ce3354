// SDL's offscreen video driver opens its own EGL display and closes it with the window, and Mesa
// then unloads its driver. Memory the driver keeps for the process is then reported as leaked
// from an unknown module, which no suppression can name. Loading the driver once more with
// RTLD_NODELETE keeps it in the process, so what it holds stays reachable, as it is in the game.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>

namespace {
class KeepGLDriver : public testing::Environment {
public:
    void SetUp() override {
        for (const char* lib : {"libEGL_mesa.so.0", "libgallium_dri.so", "swrast_dri.so", "kms_swrast_dri.so"})
            dlopen(lib, RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE);
        for (const char* dir : {"/usr/lib/x86_64-linux-gnu/dri/", "/usr/lib/aarch64-linux-gnu/dri/", "/usr/lib/dri/"})
            for (const char* name : {"swrast_dri.so", "kms_swrast_dri.so"})
                dlopen((std::string(dir) + name).c_str(), RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE);
    }
};
testing::Environment* const kKeep = testing::AddGlobalTestEnvironment(new KeepGLDriver);
}  // namespace

// SDL 2.26's X11 video connects to D-Bus (screen saver, input methods) and has no way to shut
// it down at SDL_Quit: libdbus keeps what it allocated for the process. The window tests on a
// virtual display would report it as leaked.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
