// PNG, JPEG and raw-pixels codecs: round trips, every PNG flavour the art tools may write, bad files.
#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <csignal>
#include <cstdio>
#include <sys/resource.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/Log.h"
#include "render/Image.h"
#include "render/native/RawPixels.h"

using eng::Image;

namespace {

// Checks reading and writing of pictures by a round trip through real files: a test builds an
// image or raw bytes, stores them in the fixture's own folder, loads them again and compares
// pixels, flags, the reason given or the captured log. The small picture made by pattern() is the
// common source, and damaged or foreign files are made by patching saved bytes or by building a
// PNG by hand. SetUp has to run first, since path() and the byte helpers work inside the folder it
// creates. The last test needs no folder and works on pixels in memory alone.
class ImageTest : public ::testing::Test {
protected:
    void SetUp() override {
        // ctest runs each test in its own process at the same time: each needs its own folder.
        char pattern[] = "/tmp/render-image-XXXXXX";
        // mkdtemp writes the chosen name over the X's, so the pattern must be a writable array
        // ending in six of them, not a pointer to a literal.
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        // Tests that count log lines need to start from none.
        eng::logcapture::clear();
    }
    std::string path(const std::string& name) const { return (dir_ / name).string(); }
    void writeBytes(const std::string& name, const std::string& bytes) const {
        // The stream is a temporary: it is flushed and closed at the end of this statement, so a
        // load on the next line sees the whole file.
        std::ofstream(path(name), std::ios::binary) << bytes;
    }
    std::string readBytes(const std::string& name) const {
        std::ifstream in(path(name), std::ios::binary);
        // A file that cannot be opened reads as an empty string, not as an error.
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    std::filesystem::path dir_;
};

// 7 x 5 with every alpha class: opaque, transparent, partial.
Image pattern() {
    Image img;
    img.width = 7;
    img.height = 5;
    img.rgba.resize(7 * 5 * 4);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x) {
            uint8_t* p = img.pixel(x, y);
            p[0] = uint8_t(x * 36);
            p[1] = uint8_t(y * 60);
            p[2] = uint8_t(255 - x * 30);
            // Columns 2 to 6 get alpha 80 to 240. Nothing in the picture exceeds 255, so the casts
            // cut nothing off: red ends at 216, green at 240, and blue falls no lower than 75.
            p[3] = uint8_t(x == 0 ? 255 : x == 1 ? 0 : 40 * x);
        }
    return img;
}

TEST_F(ImageTest, PngRoundTripKeepsStraightAlphaExactly) {
    Image src = pattern();
    ASSERT_TRUE(src.savePNG(path("a.png")));
    Image back = Image::load(path("a.png"));
    EXPECT_EQ(back.width, 7);
    EXPECT_EQ(back.height, 5);
    EXPECT_FALSE(back.premultiplied);
    // Column 1 has alpha 0 but a colour of its own, and the exact comparison demands that this
    // colour survives too.
    EXPECT_EQ(back.rgba, src.rgba);
}

TEST_F(ImageTest, PremultipliedPngIsSavedStraight) {
    Image src = pattern();
    Image pm = src;
    pm.premultiply();
    // Column 3 has alpha 3 * 40 = 120 and red 108, so the expected value is (12960 + 127) / 255 =
    // 51; adding 127 rounds to nearest.
    EXPECT_EQ(pm.pixel(3, 2)[0], uint8_t((src.pixel(3, 2)[0] * 120 + 127) / 255));
    EXPECT_EQ(pm.pixel(1, 0)[0], 0);  // transparent pixels lose their colour
    ASSERT_TRUE(pm.savePNG(path("pm.png")));
    Image back = Image::load(path("pm.png"));
    // Column 1 is left out because its colour is gone for good. At x = 2 alpha is 80 and the
    // tolerance 255 / 160 + 1 = 2; at x = 6 alpha is 240 and it shrinks to 1.
    for (int x = 2; x < 7; ++x)  // partial alpha: rounding through 8 bits costs at most 255/(2a)
        for (int c = 0; c < 4; ++c)
            EXPECT_NEAR(back.pixel(x, 3)[c], src.pixel(x, 3)[c], 255 / (2 * src.pixel(x, 3)[3]) + 1);
}

TEST_F(ImageTest, RgbPngDropsAlphaAndReadsBackOpaque) {
    Image src = pattern();
    ASSERT_TRUE(src.savePNG(path("rgb.png"), false));
    Image back = Image::load(path("rgb.png"));
    // Stops the test before the loop could index past the end of a shorter buffer.
    ASSERT_EQ(back.rgba.size(), src.rgba.size());
    for (size_t i = 0; i < src.rgba.size(); i += 4) {
        // The colour must be stored as it was, not multiplied by the alpha being dropped: even the
        // transparent column keeps its red and blue.
        EXPECT_EQ(back.rgba[i], src.rgba[i]);
        EXPECT_EQ(back.rgba[i + 2], src.rgba[i + 2]);
        EXPECT_EQ(back.rgba[i + 3], 255);
    }
}

// Writes a 2 x 2 PNG in any colour type straight through libpng.
void writeRawPng(const std::string& file, int colorType, int depth, const std::vector<uint8_t>& rows,
                 const std::vector<png_color>& palette = {}, const std::vector<uint8_t>& trns = {}) {
    FILE* fp = std::fopen(file.c_str(), "wb");
    // A fatal assertion returns from the function it stands in, so this helper must return void,
    // and the calling test runs on after it.
    ASSERT_TRUE(fp);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, fp);
    png_set_IHDR(png, info, 2, 2, depth, colorType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // The palette has to be set ahead of its transparency, and both before png_write_info, which
    // writes them out.
    if (!palette.empty()) png_set_PLTE(png, info, palette.data(), int(palette.size()));
    if (!trns.empty()) png_set_tRNS(png, info, trns.data(), int(trns.size()), nullptr);
    png_write_info(png, info);
    // The picture has two rows, so half the bytes make one: 2 for 8-bit grey, 16 for 16-bit RGBA.
    const size_t stride = rows.size() / 2;
    png_write_row(png, rows.data());
    png_write_row(png, rows.data() + stride);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(fp);
}

TEST_F(ImageTest, EveryPngFlavourDecodesToRgba8) {
    struct Case {
        const char* name;
        int colorType, depth;
        std::vector<uint8_t> rows;
        std::vector<png_color> palette;
        std::vector<uint8_t> trns;
        uint8_t topLeft[4], bottomRight[4];
    };
    // In the palette case both checked corners use index 0, red with alpha 100. The 16-bit case
    // expects the high byte of each sample: 0xAB00 must give 0xAB, where scaling by 255 / 65535
    // would round to 0xAA.
    const std::vector<Case> cases = {
        {"grey", PNG_COLOR_TYPE_GRAY, 8, {10, 20, 30, 200}, {}, {}, {10, 10, 10, 255}, {200, 200, 200, 255}},
        {"grey alpha", PNG_COLOR_TYPE_GRAY_ALPHA, 8, {10, 0, 20, 64, 30, 128, 200, 255}, {}, {},
         {10, 10, 10, 0}, {200, 200, 200, 255}},
        {"palette with tRNS", PNG_COLOR_TYPE_PALETTE, 8, {0, 1, 1, 0},
         {{255, 0, 0}, {0, 0, 255}}, {100}, {255, 0, 0, 100}, {255, 0, 0, 100}},
        {"16-bit RGBA", PNG_COLOR_TYPE_RGBA, 16,
         {0xAB, 0, 0x12, 0, 0x34, 0, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0,
          0, 0, 0, 0, 0, 0, 0, 0, 0x01, 0, 0x02, 0, 0x03, 0, 0x80, 0},
         {}, {}, {0xAB, 0x12, 0x34, 0xFF}, {1, 2, 3, 0x80}},
    };
    for (const Case& c : cases) {
        writeRawPng(path("flavour.png"), c.colorType, c.depth, c.rows, c.palette, c.trns);
        Image img = Image::load(path("flavour.png"));
        ASSERT_EQ(img.width, 2) << c.name;
        ASSERT_EQ(img.height, 2) << c.name;
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(img.pixel(0, 0)[i], c.topLeft[i]) << c.name << " channel " << i;
            EXPECT_EQ(img.pixel(1, 1)[i], c.bottomRight[i]) << c.name << " channel " << i;
        }
    }
}

TEST_F(ImageTest, JpegRoundTripIsCloseAndOpaque) {
    Image src;
    src.width = 32;
    src.height = 24;
    src.rgba.resize(32 * 24 * 4);
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 32; ++x) {
            uint8_t* p = src.pixel(x, y);
            p[0] = uint8_t(x * 8);
            p[1] = uint8_t(y * 10);
            p[2] = 128;
            // The low alpha also shows that the colours are written straight: multiplied by 10 /
            // 255 they would come back nearly black, far outside the tolerance of 10.
            p[3] = 10;  // dropped: JPEG has no alpha
        }
    ASSERT_TRUE(src.saveJPEG(path("a.jpg"), 95));
    Image back = Image::load(path("a.jpg"));
    ASSERT_EQ(back.width, 32);
    ASSERT_EQ(back.height, 24);
    for (int y = 0; y < 24; y += 5)
        for (int x = 0; x < 32; x += 5) {
            EXPECT_NEAR(back.pixel(x, y)[0], src.pixel(x, y)[0], 10) << x << "," << y;
            EXPECT_NEAR(back.pixel(x, y)[1], src.pixel(x, y)[1], 10) << x << "," << y;
            EXPECT_NEAR(back.pixel(x, y)[2], 128, 10) << x << "," << y;
            EXPECT_EQ(back.pixel(x, y)[3], 255);
        }
}

TEST_F(ImageTest, FormatIsDetectedByContentNotName) {
    Image src = pattern();
    ASSERT_TRUE(src.savePNG(path("png.tmp")));
    ASSERT_TRUE(src.saveJPEG(path("jpeg.tmp")));
    // Each file now carries the other format's extension, so a loader that trusted the name would
    // pick the wrong decoder.
    std::filesystem::rename(path("png.tmp"), path("really_png.jpg"));
    std::filesystem::rename(path("jpeg.tmp"), path("really_jpeg.png"));
    EXPECT_EQ(Image::load(path("really_png.jpg")).rgba, src.rgba);
    // JPEG is lossy, so only the size is compared here, while the PNG above must match byte for
    // byte.
    EXPECT_EQ(Image::load(path("really_jpeg.png")).width, 7);
}

TEST_F(ImageTest, BadFilesGiveAnEmptyImageAndALogLine) {
    Image src = pattern();
    ASSERT_TRUE(src.savePNG(path("good.png")));
    ASSERT_TRUE(src.saveJPEG(path("good.jpg")));
    const std::string png = readBytes("good.png"), jpg = readBytes("good.jpg");
    std::string badCrc = png;
    // The signature takes 8 bytes, the chunk's length and type 8 more and IHDR's data 13, so its
    // CRC starts at byte 29. An XOR with a nonzero value is sure to change it.
    badCrc[29] ^= 0x55;  // inside IHDR's CRC
    const std::vector<std::pair<std::string, std::string>> files = {
        {"empty.png", ""},
        {"text.png", "this is not a picture"},
        {"truncated.png", png.substr(0, png.size() / 2)},
        {"badcrc.png", badCrc},
        {"truncated.jpg", jpg.substr(0, 40)},
    };
    for (const auto& [name, bytes] : files) {
        writeBytes(name, bytes);
        eng::logcapture::clear();
        Image img = Image::load(path(name));
        EXPECT_TRUE(img.empty()) << name;
        ASSERT_EQ(eng::logcapture::lines().size(), 1u) << name;
        // rfind with position 0 can match only at the start, so this tests the line's prefix and
        // leaves the reason after it open.
        EXPECT_EQ(eng::logcapture::lines()[0].rfind("Image: cannot load '" + path(name) + "'", 0), 0u)
            << eng::logcapture::lines()[0];
    }
    eng::logcapture::clear();
    EXPECT_TRUE(Image::load(path("missing.png")).empty());
    EXPECT_EQ(eng::logcapture::lines().size(), 1u);
    // Comes after the log count, so whether decoding nothing logs a line is not checked.
    EXPECT_TRUE(Image::decode(nullptr, 0).empty());
}

// A PNG that is all header: IHDR for w x h RGBA, one empty IDAT, no rows.
std::string pngHeaderOnly(uint32_t w, uint32_t h) {
    // PNG stores its integers with the high byte first, whatever the machine's order.
    auto be32 = [](uint32_t v) {
        return std::string{char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    };
    auto chunk = [&](const std::string& type, const std::string& data) {
        const std::string body = type + data;
        // A chunk's CRC covers its type and data but not its length field.
        const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(body.data()), uInt(body.size()));
        return be32(uint32_t(data.size())) + body + be32(uint32_t(crc));
    };
    // Bit depth 8 and colour type 6 (RGBA), then compression, filter and interlace methods 0. The
    // braces make a string of five bytes, zeros included.
    const std::string ihdr = be32(w) + be32(h) + std::string{8, 6, 0, 0, 0};
    return std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", ihdr) + chunk("IDAT", "") + chunk("IEND", "");
}

// A picture that cannot be read, or that asks for more memory than any texture could use, is
// refused with its reason before anything is allocated for its pixels.
TEST_F(ImageTest, UnreadableOrOversizedPicturesAreRefusedWithTheirReason) {
    std::filesystem::create_directory(path("dir.png"));
    ASSERT_TRUE(pattern().saveJPEG(path("good.jpg")));
    std::string jpg = readBytes("good.jpg");
    const size_t sof = jpg.find("\xFF\xC0");
    ASSERT_NE(sof, std::string::npos);
    // After the two marker bytes come a 2-byte length and 1 byte of precision, so the height is at
    // offsets 5 and 6 and the width at 7 and 8, high byte first: 0x3E7F is 15999.
    jpg[sof + 5] = jpg[sof + 7] = char(0x3E);  // 15 999 x 15 999 pixels
    jpg[sof + 6] = jpg[sof + 8] = char(0x7F);
    writeBytes("huge.jpg", jpg);
    // A file of 57 bytes that asks for 16384 * 16384 * 4 bytes, 1 GiB, once decoded.
    writeBytes("huge.png", pngHeaderOnly(16384, 16384));
    const struct { const char* file; const char* reason; } cases[] = {
        {"dir.png", "directory"},
        {"huge.png", "too large"},
        {"huge.jpg", "too large"},
    };
    for (const auto& c : cases) {
        std::string why;
        EXPECT_TRUE(Image::load(path(c.file), &why).empty()) << c.file;
        EXPECT_NE(why.find(c.reason), std::string::npos) << c.file << ": " << why;
    }
}

// Raw pixels come back exactly, premultiplied as stored; a damaged file (cut short, a header
// that does not match its frame, a size no texture could take) is refused with its reason.
TEST_F(ImageTest, RawPixelsRoundTripExactlyAndDamagedOnesAreRefused) {
    Image src = pattern();
    src.premultiply();
    const std::vector<uint8_t> file = eng::rawpixels::encode(src.rgba.data(), src.width, src.height, true);
    const std::string bytes(file.begin(), file.end());
    writeBytes("page.rgba.zst", bytes);
    const Image back = Image::load(path("page.rgba.zst"));
    EXPECT_EQ(back.width, 7);
    EXPECT_EQ(back.height, 5);
    EXPECT_TRUE(back.premultiplied);
    EXPECT_EQ(back.rgba, src.rgba);

    std::string wider = bytes;
    // The width starts at byte 12 with its low byte first, so this turns 7 into 8 and leaves the
    // compressed frame untouched.
    wider[12] = 8;  // the header says 8 pixels wide, the frame holds 7
    std::string huge = bytes;
    // Byte 14 is the width's third byte and byte 18 the height's, so each 1 adds 65536.
    huge[14] = huge[18] = 1;  // 65543 x 65541
    const struct { const char* name; std::string bytes; const char* reason; } cases[] = {
        {"cut.rgba.zst", bytes.substr(0, bytes.size() - 3), "raw pixels"},
        {"header_only.rgba.zst", bytes.substr(0, 24), "raw pixels"},
        {"wider.rgba.zst", wider, "header's picture"},
        {"huge.rgba.zst", huge, "too large"},
    };
    for (const auto& c : cases) {
        writeBytes(c.name, c.bytes);
        std::string why;
        EXPECT_TRUE(Image::load(path(c.name), &why).empty()) << c.name;
        EXPECT_NE(why.find(c.reason), std::string::npos) << c.name << ": " << why;
    }
}

TEST_F(ImageTest, SavingAnEmptyImageOrIntoAMissingDirectoryFails) {
    // The folder exists and could take the file, so it is the lack of pixels that makes this fail.
    EXPECT_FALSE(Image{}.savePNG(path("none.png")));
    EXPECT_FALSE(pattern().savePNG(path("no/such/dir/x.png")));
    EXPECT_FALSE(pattern().saveJPEG(path("no/such/dir/x.jpg")));
}

// A picture replaces its file whole or not at all. A write that fails part-way (the file size
// limit stands in for a full disk) leaves the old picture as it was, and a symbolic link in the
// picture's place is replaced, not written through.
TEST_F(ImageTest, ASaveReplacesThePictureWholeOrNotAtAll) {
    Image noise;  // does not compress: far larger than the limit below
    noise.width = noise.height = 256;
    noise.rgba.resize(256 * 256 * 4);
    uint32_t seed = 12345;
    // A fixed seed gives the same noise on each run. The unsigned arithmetic wraps by definition,
    // and the top byte is taken because the low bits of such a generator repeat quickly.
    for (auto& b : noise.rgba) b = uint8_t((seed = seed * 1103515245u + 12345u) >> 24);
    struct Format {
        const char* name;
        // A plain function pointer is enough, as the lambdas below capture nothing.
        bool (*save)(const Image&, const std::string&);
    };
    const Format formats[] = {
        {"png", [](const Image& i, const std::string& p) { return i.savePNG(p); }},
        {"jpeg", [](const Image& i, const std::string& p) { return i.saveJPEG(p, 100); }},
    };
    for (const Format& f : formats) {
        ASSERT_TRUE(f.save(pattern(), path("Image_Save.png"))) << f.name;
        const std::string old = readBytes("Image_Save.png");
        struct rlimit was {};
        getrlimit(RLIMIT_FSIZE, &was);
        // Only the soft limit is lowered. The hard one stays, because an unprivileged process
        // could not raise it again afterwards.
        const struct rlimit small = {4096, was.rlim_max};
        // By default SIGXFSZ ends the process. Ignored, it lets the write past 4096 bytes fail
        // with an error the save can report, so this must come before the limit is set.
        auto* hadSignal = signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &small);
        const bool saved = f.save(noise, path("Image_Save.png"));
        // The limit holds for the whole process, so it is lifted before the checks below, whose
        // output may itself go to a file.
        setrlimit(RLIMIT_FSIZE, &was);
        signal(SIGXFSZ, hadSignal);
        EXPECT_FALSE(saved) << f.name;
        EXPECT_EQ(readBytes("Image_Save.png"), old) << f.name << ": the old picture was damaged";
        // The folder must hold the old picture and nothing else, which is why each round clears
        // away its extra file at the end.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), {}), 1) << f.name << ": a temporary was left";

        writeBytes("elsewhere.dat", "not to be touched");
        // create_symlink fails if something already has that name.
        std::filesystem::remove(path("Image_Save.png"));
        std::filesystem::create_symlink(path("elsewhere.dat"), path("Image_Save.png"));
        ASSERT_TRUE(f.save(pattern(), path("Image_Save.png"))) << f.name;
        EXPECT_EQ(readBytes("elsewhere.dat"), "not to be touched") << f.name << ": written through the link";
        EXPECT_FALSE(std::filesystem::is_symlink(path("Image_Save.png"))) << f.name;
        EXPECT_EQ(Image::load(path("Image_Save.png")).width, 7) << f.name;
        // Otherwise the next format's count of the folder would find two entries.
        std::filesystem::remove(path("elsewhere.dat"));
    }
}

TEST(ImagePremultiply, UnpremultiplyUndoesPremultiplyWithinRounding) {
    Image img = pattern();
    Image orig = img;
    img.premultiply();
    img.premultiply();  // idempotent: the flag guards against doing it twice
    EXPECT_TRUE(img.premultiplied);
    img.unpremultiply();
    EXPECT_FALSE(img.premultiplied);
    for (int x = 0; x < 7; ++x) {
        const int a = orig.pixel(x, 2)[3];
        EXPECT_EQ(img.pixel(x, 2)[3], a);
        // Premultiplying by 0 wiped the colour, so there is nothing to compare, and the tolerance
        // below would divide by zero.
        if (a == 0) continue;
        // At x = 2 red 72 with alpha 80 is stored as 23, which stands for about 73 when undone:
        // off by 1 where 255 / 160 + 1 = 2 is allowed.
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(img.pixel(x, 2)[c], orig.pixel(x, 2)[c], 255 / (2 * a) + 1);
    }
}

}  // namespace
