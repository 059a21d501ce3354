// The FFmpeg functions the audio decoder calls, loaded from FFmpeg's shared libraries the first
// time a sound is decoded. Linked at build time they would make every launch pay, before main,
// for the dynamic linking of FFmpeg and the hundred-odd libraries it pulls in, whether or not a
// sound is ever played.
//
// Use: `const FFmpegLibrary* ff = FFmpegLibrary::get();` then `ff->avformat_open_input(...)`.
// The libraries are the ones whose headers the engine was built against (same major version,
// so the structures the decoder reads have the same layout). Loaded once, never unloaded;
// get() is safe from any thread.
#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libswresample/swresample.h>
}

namespace eng {

// (library, function): every function the decoder uses, and where it lives.
#define ENG_FFMPEG_FUNCTIONS(X)                                                                   \
    X(avutil, av_strerror) X(avutil, av_log_set_level) X(avutil, av_frame_alloc)                \
    X(avutil, av_frame_free) X(avutil, av_frame_unref) X(avutil, av_channel_layout_default)     \
    X(avutil, av_channel_layout_copy) X(avutil, av_channel_layout_compare)                      \
    X(avutil, av_channel_layout_uninit) X(avcodec, avcodec_alloc_context3)                      \
    X(avcodec, avcodec_free_context) X(avcodec, avcodec_parameters_to_context)                  \
    X(avcodec, avcodec_open2) X(avcodec, avcodec_send_packet) X(avcodec, avcodec_receive_frame) \
    X(avcodec, av_packet_alloc) X(avcodec, av_packet_free) X(avcodec, av_packet_unref)          \
    X(avformat, avformat_open_input) X(avformat, avformat_close_input)                          \
    X(avformat, avformat_find_stream_info) X(avformat, av_find_best_stream)                     \
    X(avformat, av_read_frame) X(swresample, swr_alloc_set_opts2) X(swresample, swr_set_matrix) \
    X(swresample, swr_init) X(swresample, swr_free) X(swresample, swr_get_out_samples)          \
    X(swresample, swr_convert)

struct FFmpegLibrary {
#define ENG_FFMPEG_MEMBER(lib, name) decltype(&::name) name = nullptr;
    ENG_FFMPEG_FUNCTIONS(ENG_FFMPEG_MEMBER)
#undef ENG_FFMPEG_MEMBER

    // Null when a library or a function is missing (logged once): every sound is then silent.
    static const FFmpegLibrary* get();
};

}  // namespace eng
