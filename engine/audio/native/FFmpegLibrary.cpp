/*
 * Opens four FFmpeg shared libraries at run time and fills one table of function pointers from
 * them. The first get() runs load(), which opens the libraries and then resolves each name in
 * ENG_FFMPEG_FUNCTIONS. The outcome is kept for the process, so a failed load is not tried again.
 */
#include "audio/native/FFmpegLibrary.h"

#include <dlfcn.h>

#include <string>

#include "base/Log.h"

extern "C" {
#include <libavutil/macros.h>
}

namespace eng {

namespace {

// The sonames of the versions built against, e.g. "libavcodec.so.59".
#define ENG_SONAME(lib, MAJOR) "lib" #lib ".so." AV_STRINGIFY(MAJOR)
const char* const kAvutil = ENG_SONAME(avutil, LIBAVUTIL_VERSION_MAJOR);
const char* const kAvcodec = ENG_SONAME(avcodec, LIBAVCODEC_VERSION_MAJOR);
const char* const kAvformat = ENG_SONAME(avformat, LIBAVFORMAT_VERSION_MAJOR);
const char* const kSwresample = ENG_SONAME(swresample, LIBSWRESAMPLE_VERSION_MAJOR);
#undef ENG_SONAME

struct Handles {
    void *avutil = nullptr, *avcodec = nullptr, *avformat = nullptr, *swresample = nullptr;
};

bool open(void*& handle, const char* soname) {
    // Global, so each library finds the ones it depends on already loaded.
    handle = dlopen(soname, RTLD_NOW | RTLD_GLOBAL);
    if (!handle) log("Audio: cannot load %s (%s); sounds stay silent", soname, dlerror());
    return handle != nullptr;
}

FFmpegLibrary* load() {
    Handles h;
    // Dependencies come first: avcodec needs avutil and swresample, and avformat needs avcodec.
    // The first failure ends the chain.
    if (!open(h.avutil, kAvutil) || !open(h.swresample, kSwresample) || !open(h.avcodec, kAvcodec) ||
        !open(h.avformat, kAvformat))
        return nullptr;
    static FFmpegLibrary lib;
    bool complete = true;
    auto find = [&](void* handle, const char* name) {
        void* f = dlsym(handle, name);
        if (!f) {
            log("Audio: FFmpeg has no %s; sounds stay silent", name);
            // Lookups go on after a miss, so each absent name is logged.
            complete = false;
        }
        return f;
    };
// X(avcodec, avcodec_open2) looks up "avcodec_open2" in h.avcodec, so a library name in the list
// must be a field of Handles.
#define ENG_FFMPEG_LOOKUP(libname, name) lib.name = reinterpret_cast<decltype(lib.name)>(find(h.libname, #name));
    ENG_FFMPEG_FUNCTIONS(ENG_FFMPEG_LOOKUP)
#undef ENG_FFMPEG_LOOKUP
    return complete ? &lib : nullptr;
}

}  // namespace

const FFmpegLibrary* FFmpegLibrary::get() {
    static const FFmpegLibrary* const lib = load();  // once, whichever thread asks first
    return lib;
}

}  // namespace eng
