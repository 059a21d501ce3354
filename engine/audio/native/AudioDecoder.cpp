#include "audio/native/AudioDecoder.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <sys/stat.h>

#include "audio/native/FFmpegLibrary.h"
#include "base/Log.h"

namespace eng {

namespace {

std::string avError(const FFmpegLibrary& ff, int code) {
    char buf[AV_ERROR_MAX_STRING_SIZE] = {};
    ff.av_strerror(code, buf, sizeof buf);
    return buf;
}

// One decode: owns every FFmpeg object, so each early return frees them.
class Decode {
public:
    Decode(const FFmpegLibrary& ff, const std::string& path, double maxSeconds)
        : ff_(ff),
          path_(path),
          maxFrames_(size_t(std::max(0.0, std::min(maxSeconds, AudioDecoder::kMaxSeconds)) * AudioClip::kSampleRate)) {}
    ~Decode() {
        ff_.swr_free(&swr_);
        ff_.av_channel_layout_uninit(&inLayout_);
        ff_.av_frame_free(&frame_);
        ff_.av_packet_free(&pkt_);
        ff_.avcodec_free_context(&dec_);
        ff_.avformat_close_input(&fmt_);
    }

    AudioClip run() {
        if (!open()) return {};
        readAll();
        finish();
        if (clip_.empty()) {
            log("Audio: cannot decode '%s' (no audio decoded)", path_.c_str());
            return {};
        }
        // Damage explains a shortfall by itself; a tenth of a second of slack, since encoders
        // round the declared length to whole frames.
        if (badPackets_ > 0)
            log("Audio: '%s' has damaged data, skipped %d packets", path_.c_str(), badPackets_);
        else if (!full() && declaredSeconds_ > 0 && clip_.seconds() + 0.1 < declaredSeconds_)
            log("Audio: '%s' decodes to %.2f s of the %.2f s it declares; the file is cut short",
                path_.c_str(), clip_.seconds(), declaredSeconds_);
        return std::move(clip_);
    }

private:
    bool fail(const char* what, int code) {
        log("Audio: cannot decode '%s' (%s: %s)", path_.c_str(), what, avError(ff_, code).c_str());
        return false;
    }

    bool open() {
        // FFmpeg opens the path itself, and a named pipe would hold that open for good.
        struct stat file {};
        if (stat(path_.c_str(), &file) != 0) return fail("open", AVERROR(errno));
        if (!S_ISREG(file.st_mode)) {
            log("Audio: cannot decode '%s' (%s)", path_.c_str(),
                S_ISFIFO(file.st_mode) ? "a named pipe, not a file" : "not a regular file");
            return false;
        }
        int r = ff_.avformat_open_input(&fmt_, path_.c_str(), nullptr, nullptr);
        if (r < 0) return fail("open", r);
        if ((r = ff_.avformat_find_stream_info(fmt_, nullptr)) < 0) return fail("stream info", r);
        const AVCodec* codec = nullptr;
        stream_ = ff_.av_find_best_stream(fmt_, AVMEDIA_TYPE_AUDIO, -1, -1, &codec, 0);
        if (stream_ < 0) return fail("audio stream", stream_);
        dec_ = ff_.avcodec_alloc_context3(codec);
        if (!dec_) return fail("decoder", AVERROR(ENOMEM));
        AVStream* st = fmt_->streams[stream_];
        if ((r = ff_.avcodec_parameters_to_context(dec_, st->codecpar)) < 0) return fail("decoder", r);
        dec_->pkt_timebase = st->time_base;
        if ((r = ff_.avcodec_open2(dec_, codec, nullptr)) < 0) return fail("open decoder", r);
        frame_ = ff_.av_frame_alloc();
        pkt_ = ff_.av_packet_alloc();
        if (st->duration > 0 && st->time_base.den > 0)
            declaredSeconds_ = static_cast<double>(st->duration) * av_q2d(st->time_base);
        else if (fmt_->duration > 0)
            declaredSeconds_ = static_cast<double>(fmt_->duration) / AV_TIME_BASE;
        const double sec = declaredSeconds_;
        if (sec > 0 && sec < AudioDecoder::kMaxSeconds)
            clip_.samples.reserve(std::min(static_cast<size_t>((sec + 0.1) * AudioClip::kSampleRate), maxFrames_) *
                                  AudioClip::kChannels);
        return true;
    }

    // One pass over the file's packets; av_read_frame always advances, so this ends.
    void readAll() {
        while (!full() && ff_.av_read_frame(fmt_, pkt_) >= 0) {
            if (pkt_->stream_index == stream_) {
                if (ff_.avcodec_send_packet(dec_, pkt_) < 0)
                    ++badPackets_;
                else
                    receive();
            }
            ff_.av_packet_unref(pkt_);
        }
    }

    void finish() {
        if (ff_.avcodec_send_packet(dec_, nullptr) >= 0) receive();
        if (swr_) convert(nullptr, 0);  // the resampler's last buffered samples
    }

    void receive() {
        for (;;) {
            const int r = ff_.avcodec_receive_frame(dec_, frame_);
            if (r == AVERROR(EAGAIN) || r == AVERROR_EOF) return;
            if (r < 0) {
                ++badPackets_;
                return;
            }
            if (ensureResampler()) convert(const_cast<const uint8_t**>(frame_->extended_data), frame_->nb_samples);
            else ++badPackets_;
            ff_.av_frame_unref(frame_);
        }
    }

    // Set up for the first frame's format; a later frame in another format is dropped (only
    // damaged files change format midway).
    bool ensureResampler() {
        AVChannelLayout in = {};
        if (frame_->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC || frame_->ch_layout.nb_channels <= 0)
            ff_.av_channel_layout_default(&in, frame_->ch_layout.nb_channels > 0 ? frame_->ch_layout.nb_channels : 1);
        else
            ff_.av_channel_layout_copy(&in, &frame_->ch_layout);
        if (swr_) {
            const bool same = frame_->format == inFormat_ && frame_->sample_rate == inRate_ &&
                              ff_.av_channel_layout_compare(&in, &inLayout_) == 0;
            ff_.av_channel_layout_uninit(&in);
            return same;
        }
        AVChannelLayout out = AV_CHANNEL_LAYOUT_STEREO;
        int r = ff_.swr_alloc_set_opts2(&swr_, &out, AV_SAMPLE_FMT_FLT, AudioClip::kSampleRate, &in,
                                    static_cast<AVSampleFormat>(frame_->format), frame_->sample_rate,
                                    0, nullptr);
        // A mono file plays at the level it was made in both ears (not 3 dB down).
        const double monoToStereo[2] = {1.0, 1.0};  // rows: left, right; one input column
        if (r >= 0 && in.nb_channels == 1) r = ff_.swr_set_matrix(swr_, monoToStereo, 1);
        if (r >= 0) r = ff_.swr_init(swr_);
        if (r < 0 || frame_->sample_rate <= 0) {
            ff_.swr_free(&swr_);
            ff_.av_channel_layout_uninit(&in);
            return false;
        }
        inFormat_ = frame_->format;
        inRate_ = frame_->sample_rate;
        inLayout_ = in;
        return true;
    }

    // Never past the cap, even inside one long packet (or one resampled from a tiny rate):
    // what does not fit stays in the resampler and is dropped with it.
    void convert(const uint8_t** in, int count) {
        const size_t left = maxFrames_ - std::min(maxFrames_, clip_.frames());
        const int room = int(std::min<int64_t>(ff_.swr_get_out_samples(swr_, count), int64_t(left)));
        if (room <= 0) return;
        const size_t old = clip_.samples.size();
        clip_.samples.resize(old + static_cast<size_t>(room) * AudioClip::kChannels);
        uint8_t* out = reinterpret_cast<uint8_t*>(clip_.samples.data() + old);
        const int got = ff_.swr_convert(swr_, &out, room, in, count);
        clip_.samples.resize(old + static_cast<size_t>(got > 0 ? got : 0) * AudioClip::kChannels);
    }

    bool full() const { return clip_.frames() >= maxFrames_; }

    const FFmpegLibrary& ff_;
    std::string path_;
    size_t maxFrames_;
    double declaredSeconds_ = 0;
    AVFormatContext* fmt_ = nullptr;
    AVCodecContext* dec_ = nullptr;
    AVFrame* frame_ = nullptr;
    AVPacket* pkt_ = nullptr;
    SwrContext* swr_ = nullptr;
    int stream_ = -1;
    int inFormat_ = -1, inRate_ = 0;
    AVChannelLayout inLayout_ = {};
    int badPackets_ = 0;
    AudioClip clip_;
};

}  // namespace

AudioClip AudioDecoder::decodeFile(const std::string& path, double maxSeconds) {
    const FFmpegLibrary* ff = FFmpegLibrary::get();
    if (!ff) return {};  // logged once when loading failed
    // FFmpeg would print a line for every damaged frame; our one summary line says enough.
    static const bool quiet = (ff->av_log_set_level(AV_LOG_FATAL), true);
    (void)quiet;
    return Decode(*ff, path, maxSeconds).run();
}

}  // namespace eng
