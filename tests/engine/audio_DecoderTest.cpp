/*
 * Runs audio files through eng::AudioDecoder::decodeFile and judges the returned clip by its
 * length, loudness and samples, together with the lines left in the log capture. The inputs are
 * the generated assets, a WAV built in memory, random bytes, and damaged copies of the music. The
 * fixture gives each test an empty log and its own temporary directory, where write() puts the
 * made-up files, and removes that directory afterwards. Clips hold interleaved stereo, so frame i
 * is samples 2 * i and 2 * i + 1, and the index arithmetic in the tests rests on that.
 */
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include <gtest/gtest.h>

extern "C" {
#include <libavformat/avformat.h>
}

#include "audio/native/AudioDecoder.h"
#include "base/Log.h"

namespace {

const std::string kAssets = BRINDELLE_ASSET_DIR;

// Root mean square over both channels, with the range cut at the clip's end. Frames 0 to 440 are
// samples 0 to 881, so the sum is divided by 882. A range starting at or past the end gives 0, and
// the check also keeps the unsigned subtraction from wrapping.
double rms(const eng::AudioClip& c, size_t fromFrame, size_t frames) {
    double s = 0;
    const size_t end = std::min(c.frames(), fromFrame + frames);
    for (size_t i = fromFrame * 2; i < end * 2; ++i) s += c.samples[i] * c.samples[i];
    return end > fromFrame ? std::sqrt(s / ((end - fromFrame) * 2)) : 0.0;
}

float peak(const eng::AudioClip& c) {
    float p = 0;
    for (float v : c.samples) p = std::max(p, std::fabs(v));
    return p;
}

// rfind with position 0 can match only at the start of the line, so this is a prefix test.
bool loggedStartingWith(const std::string& prefix) {
    for (const std::string& l : eng::logcapture::lines())
        if (l.rfind(prefix, 0) == 0) return true;
    return false;
}

class AudioDecoderTest : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the X's in place, so the template has to be a writable array and not
        // a pointer to a literal.
        char tmpl[] = "/tmp/brindelle-audio-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
        eng::logcapture::clear();
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::string write(const std::string& name, const std::string& bytes) {
        const std::string path = dir + "/" + name;
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before the decoder opens it. Passing the size keeps zero bytes in the data.
        std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return path;
    }
    // The same seed yields the same bytes on every run, so a failure on noise can be repeated.
    static std::string randomBytes(size_t n, unsigned seed) {
        std::mt19937 rng(seed);
        std::string s(n, '\0');
        for (char& c : s) c = static_cast<char>(rng() & 0xff);
        return s;
    }
    static std::string fileBytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    std::string dir;
};

// The generated sounds: real files of the right kind and length, audible and unclipped.
TEST_F(AudioDecoderTest, GeneratedSoundsDecodeToAudibleStereoOfTheirLength) {
    struct Case { const char* name; AVCodecID codec; double minSec, maxSec; };
    const Case cases[] = {
        {"bgsound.mp3", AV_CODEC_ID_MP3, 30.0, 90.0},
        {"Other button.mp3", AV_CODEC_ID_MP3, 0.03, 0.3},
        {"Button.m4a", AV_CODEC_ID_AAC, 0.03, 0.3},
        {"particleSound.mp3", AV_CODEC_ID_MP3, 0.5, 1.6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = kAssets + "/" + c.name;
        AVFormatContext* fmt = nullptr;
        // libavformat probes the file directly first, so a wrong codec behind the right extension
        // is reported apart from decoder trouble.
        ASSERT_EQ(avformat_open_input(&fmt, path.c_str(), nullptr, nullptr), 0);
        ASSERT_GE(avformat_find_stream_info(fmt, nullptr), 0);
        EXPECT_EQ(fmt->streams[0]->codecpar->codec_id, c.codec);
        if (c.codec == AV_CODEC_ID_AAC) {
            // The demuxer's name is a comma-separated list of formats, hence a search instead of a
            // comparison.
            EXPECT_NE(std::string(fmt->iformat->name).find("mp4"), std::string::npos);
        }
        avformat_close_input(&fmt);

        const eng::AudioClip clip = eng::AudioDecoder::decodeFile(path);
        EXPECT_GE(clip.seconds(), c.minSec);
        EXPECT_LE(clip.seconds(), c.maxSec);
        EXPECT_GT(rms(clip, 0, clip.frames()), 0.02);
        EXPECT_LT(peak(clip), 0.99f);
    }
    EXPECT_TRUE(eng::logcapture::lines().empty());
}

// Encoder delay and padding trimmed, and the tune's end flows into its start: both ends carry
// sound and the step across the seam is no bigger than the music's own steps.
TEST_F(AudioDecoderTest, BackgroundMusicLoopsWithoutGapOrClick) {
    const eng::AudioClip clip = eng::AudioDecoder::decodeFile(kAssets + "/bgsound.mp3");
    // More than one second is needed below: n - edge must not wrap, and the step loop reads
    // samples up to index 88199.
    ASSERT_GT(clip.frames(), 44100u);
    const size_t n = clip.frames(), edge = 441;  // 10 ms
    EXPECT_GT(rms(clip, 0, edge), 0.01);
    EXPECT_GT(rms(clip, n - edge, edge), 0.01);
    float biggestStep = 0;
    // Two samples back is the same channel in the previous frame; one back would compare left with
    // right.
    for (size_t i = 2; i < 2 * 44100; ++i) biggestStep = std::max(biggestStep, std::fabs(clip.samples[i] - clip.samples[i - 2]));
    for (int ch = 0; ch < 2; ++ch) {
        // The jump a loop makes, from the last frame to the first, for one channel.
        const float seam = std::fabs(clip.samples[ch] - clip.samples[2 * (n - 1) + ch]);
        EXPECT_LE(seam, biggestStep) << "channel " << ch;
    }
}

// A mono 16-bit WAV of a 440 Hz sine.
std::string sineWav(uint32_t rate, uint32_t frames) {
    std::string data;
    for (uint32_t i = 0; i < frames; ++i) {
        const int16_t v = static_cast<int16_t>(12000 * std::sin(2 * M_PI * 440 * i / rate));
        data.append(reinterpret_cast<const char*>(&v), 2);
    }
    // Two bytes for each mono 16-bit frame: 11025 frames declare 22050 bytes, and the RIFF size
    // becomes 22086.
    const uint32_t declared = 2 * frames;
    // These copy the integer's bytes as they lie in memory, which gives the little-endian fields
    // WAV needs on a little-endian host.
    auto u32 = [](uint32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [](uint16_t v) { return std::string(reinterpret_cast<const char*>(&v), 2); };
    return "RIFF" + u32(36 + declared) + "WAVEfmt " + u32(16) + u16(1) + u16(1) + u32(rate) + u32(rate * 2) +
           u16(2) + u16(16) + "data" + u32(declared) + data;
}

TEST_F(AudioDecoderTest, ResamplesAndWidensAMonoWav) {
    // 0.5 s of a 440 Hz sine, mono 16-bit at 22050 Hz.
    const std::string wav = sineWav(22050, 22050 / 2);
    const eng::AudioClip clip = eng::AudioDecoder::decodeFile(write("tone.wav", wav));
    EXPECT_NEAR(clip.seconds(), 0.5, 0.01);
    // A sine's RMS is its peak over the square root of 2: 12000 / 32768 is 0.366, so about 0.259
    // is expected. Measuring from frame 1000 keeps the clip's edges out.
    EXPECT_NEAR(rms(clip, 1000, 10000), 12000 / 32768.0 / std::sqrt(2.0), 0.01);
    for (size_t i = 0; i < clip.frames(); ++i) ASSERT_EQ(clip.samples[2 * i], clip.samples[2 * i + 1]);
}

// At 1000 Hz one packet holds about a second, 44 times that once resampled: the length cap
// still holds to the sample.
TEST_F(AudioDecoderTest, TheLengthCapHoldsInsideOnePacket) {
    const std::string path = write("slow.wav", sineWav(1000, 3000));
    // The uncapped decode shows that the file really is longer than the cap used next.
    EXPECT_NEAR(eng::AudioDecoder::decodeFile(path).seconds(), 3.0, 0.01);
    EXPECT_EQ(eng::AudioDecoder::decodeFile(path, 0.5).frames(), size_t(eng::AudioClip::kSampleRate / 2));
}

TEST_F(AudioDecoderTest, MissingOrGarbageFilesGiveAnEmptyClipAndOneLogLine) {
    const std::string cases[] = {
        dir + "/nowhere.mp3",
        write("noise.mp3", randomBytes(64 * 1024, 1)),
        write("noise.m4a", randomBytes(64 * 1024, 2)),
        write("empty.mp3", ""),
    };
    for (const std::string& path : cases) {
        SCOPED_TRACE(path);
        // Cleared for each file, because the count below must be exactly one per failure.
        eng::logcapture::clear();
        EXPECT_TRUE(eng::AudioDecoder::decodeFile(path).empty());
        ASSERT_EQ(eng::logcapture::lines().size(), 1u);
        EXPECT_TRUE(loggedStartingWith("Audio: cannot decode '" + path + "'"));
    }
}

// Damage inside a real file loses only the damaged part.
TEST_F(AudioDecoderTest, DamagedRealFilesKeepWhatDecodes) {
    const std::string good = fileBytes(kAssets + "/bgsound.mp3");
    // Also makes sure that the 20000 noise bytes written from the middle fit, so the holed copy
    // keeps the original size.
    ASSERT_GT(good.size(), 200000u);
    const eng::AudioClip full = eng::AudioDecoder::decodeFile(kAssets + "/bgsound.mp3");

    EXPECT_TRUE(eng::logcapture::lines().empty());

    // Cut off after its header was written: it plays what it has and says so.
    const std::string cutPath = write("cut.mp3", good.substr(0, good.size() / 3));
    const eng::AudioClip cut = eng::AudioDecoder::decodeFile(cutPath);
    // A third of the bytes should give about a third of the time; the bounds of a quarter and a
    // half leave room for uneven bitrate.
    EXPECT_GT(cut.seconds(), full.seconds() / 4);
    EXPECT_LT(cut.seconds(), full.seconds() / 2);
    EXPECT_TRUE(loggedStartingWith("Audio: '" + cutPath + "' decodes to "));

    std::string holed = good;
    const std::string noise = randomBytes(20000, 3);
    holed.replace(good.size() / 2, noise.size(), noise);
    // The cut file's line would otherwise count towards the limit checked below.
    eng::logcapture::clear();
    const eng::AudioClip patched = eng::AudioDecoder::decodeFile(write("holed.mp3", holed));
    // The noise covers less than a tenth of the file, so keeping over 80% means decoding picked up
    // again after the hole.
    EXPECT_GT(patched.seconds(), full.seconds() * 0.8);
    EXPECT_LE(eng::logcapture::lines().size(), 1u);
}

}  // namespace
