/*
 * Turns a finished float track into a compressed audio file through one encoder and one muxer.
 * encode sets both up inside a Session, then walks the track one encoder frame at a time:
 * fillFrame copies the samples in, and drain moves the finished packets to the file after each
 * send. The order of calls matters: the codec is opened before its parameters are copied to the
 * stream, the header goes out before the first packet, and the trailer follows the final flush.
 */
#include "Encoder.h"

#include <algorithm>
#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
}

namespace snd {

namespace {

std::string avError(int code) {
    char buf[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, buf, sizeof buf);
    return buf;
}

// Owns everything one encode opens, so every early return cleans up.
struct Session {
    AVFormatContext* fmt = nullptr;
    AVCodecContext* enc = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* pkt = nullptr;
    ~Session() {
        av_packet_free(&pkt);
        av_frame_free(&frame);
        avcodec_free_context(&enc);
        if (fmt) {
            // Freeing the format context doesn't close its file, so that comes first; pb is still
            // null if the file was never opened.
            if (fmt->pb) avio_closep(&fmt->pb);
            avformat_free_context(fmt);
        }
    }
};

// Moves every packet the encoder has ready into the file.
int drain(Session& s, AVStream* st) {
    for (;;) {
        int r = avcodec_receive_packet(s.enc, s.pkt);
        // EAGAIN means the encoder wants another frame, EOF that a flush has finished. Both are
        // normal ends.
        if (r == AVERROR(EAGAIN) || r == AVERROR_EOF) return 0;
        if (r < 0) return r;
        // Writing the header may change the stream's time base, so packet times counted in samples
        // are converted here.
        av_packet_rescale_ts(s.pkt, s.enc->time_base, st->time_base);
        s.pkt->stream_index = st->index;
        // The muxer takes over the packet's data and leaves the packet blank, ready for the next
        // round.
        r = av_interleaved_write_frame(s.fmt, s.pkt);
        if (r < 0) return r;
    }
}

// Copies frames [from, from + n) of the track into the planar float frame, zero-filling the rest.
void fillFrame(AVFrame* f, const Track& t, size_t from, int n) {
    auto* l = reinterpret_cast<float*>(f->data[0]);
    auto* r = reinterpret_cast<float*>(f->data[1]);
    for (int i = 0; i < f->nb_samples; ++i) {
        const bool in = i < n;
        l[i] = in ? t.left()[from + i] : 0.0f;
        r[i] = in ? t.right()[from + i] : 0.0f;
    }
}

}  // namespace

bool encode(const Track& track, const Format& format, const std::string& path, std::string& error) {
    Session s;
    const AVCodec* codec = avcodec_find_encoder_by_name(format.codec);
    if (!codec) return error = std::string("no encoder ") + format.codec, false;
    int r = avformat_alloc_output_context2(&s.fmt, nullptr, format.muxer, path.c_str());
    if (r < 0) return error = "no muxer " + std::string(format.muxer) + ": " + avError(r), false;
    s.fmt->flags |= AVFMT_FLAG_BITEXACT;

    s.enc = avcodec_alloc_context3(codec);
    s.enc->flags |= AV_CODEC_FLAG_BITEXACT;
    s.enc->sample_fmt = AV_SAMPLE_FMT_FLTP;
    s.enc->sample_rate = kRate;
    s.enc->bit_rate = format.bitRate;
    s.enc->time_base = AVRational{1, kRate};
    av_channel_layout_default(&s.enc->ch_layout, 2);
    // Must be set before the codec is opened: such containers keep the codec's setup data in their
    // header, not in the packets.
    if (s.fmt->oformat->flags & AVFMT_GLOBALHEADER) s.enc->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if ((r = avcodec_open2(s.enc, codec, nullptr)) < 0) return error = "open encoder: " + avError(r), false;

    AVStream* st = avformat_new_stream(s.fmt, nullptr);
    avcodec_parameters_from_context(st->codecpar, s.enc);
    st->time_base = s.enc->time_base;
    if ((r = avio_open(&s.fmt->pb, path.c_str(), AVIO_FLAG_WRITE)) < 0)
        return error = "open " + path + ": " + avError(r), false;
    if ((r = avformat_write_header(s.fmt, nullptr)) < 0) return error = "header: " + avError(r), false;

    s.frame = av_frame_alloc();
    s.pkt = av_packet_alloc();
    const bool smallLast = codec->capabilities & AV_CODEC_CAP_VARIABLE_FRAME_SIZE ||
                           codec->capabilities & AV_CODEC_CAP_SMALL_LAST_FRAME;
    const int frameSize = s.enc->frame_size > 0 ? s.enc->frame_size : 1024;
    for (size_t pos = 0; pos < track.frames();) {
        const int n = static_cast<int>(std::min<size_t>(frameSize, track.frames() - pos));
        // The encoder may still hold the previous buffer, so each round takes a fresh one. This
        // also resets the frame's fields, which is why they are filled in again.
        av_frame_unref(s.frame);
        s.frame->format = AV_SAMPLE_FMT_FLTP;
        s.frame->sample_rate = kRate;
        av_channel_layout_copy(&s.frame->ch_layout, &s.enc->ch_layout);
        // With 2500 samples and a frame size of 1152, the last n is 196: the frame is sent that
        // short if the codec allows it, otherwise padded with silence to 1152.
        s.frame->nb_samples = (n < frameSize && !smallLast) ? frameSize : n;
        if ((r = av_frame_get_buffer(s.frame, 0)) < 0) return error = "frame: " + avError(r), false;
        fillFrame(s.frame, track, pos, n);
        s.frame->pts = static_cast<int64_t>(pos);
        if ((r = avcodec_send_frame(s.enc, s.frame)) < 0) return error = "encode: " + avError(r), false;
        if ((r = drain(s, st)) < 0) return error = "write: " + avError(r), false;
        pos += static_cast<size_t>(n);
    }
    // A null frame ends the input, so that drain can fetch the packets the encoder was still
    // holding back.
    avcodec_send_frame(s.enc, nullptr);
    if ((r = drain(s, st)) < 0) return error = "flush: " + avError(r), false;
    if ((r = av_write_trailer(s.fmt)) < 0) return error = "trailer: " + avError(r), false;
    return true;
}

}  // namespace snd
