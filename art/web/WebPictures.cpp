// The web pictures: each file the game decodes (every atlas page and every picture that is its
// own file, as the art pack's manifest says) encoded once more as WebP for the browser, which
// decodes WebP itself and downloads a third of the bytes or less. Every picture is encoded both
// ways and measured: lossy where it is much smaller and no channel of any pixel moves far
// (premultiplied, so colour under transparent pixels, which nothing shows, does not count),
// lossless otherwise. The choice of every file lands in pictures.tsv beside them.
//
// The page's home-screen icons (icon-192.png, icon-512.png) are cut from the splash: its
// middle heart with the bride.
//
//   web_pictures ASSET_DIR OUT_DIR
// A picture whose WebP is newer than its PNG is kept as it is (its line carried over).
#include <png.h>
#include <webp/decode.h>
#include <webp/encode.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Lossy where it takes at most this share of the lossless bytes and moves no channel further
// (at quality 92 the lossy pages move some outline pixel by 50 to 90; 64 keeps the half that
// stay within it lossy).
constexpr double kLossyShare = 0.75;
constexpr int kLossyMaxDiff = 64;  // a quarter of the range: what the browser test counts as a pixel off
constexpr float kLossyQuality = 92;

struct Pixels {
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;  // straight alpha, top row first
};

bool readPNG(const fs::path& file, Pixels& out) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, file.c_str())) return false;
    image.format = PNG_FORMAT_RGBA;
    out.w = int(image.width);
    out.h = int(image.height);
    out.rgba.resize(PNG_IMAGE_SIZE(image));
    const bool ok = png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr) != 0;
    png_image_free(&image);
    return ok;
}

std::string encode(const Pixels& p, bool lossless) {
    WebPConfig config;
    if (!WebPConfigInit(&config)) return {};
    if (lossless) {
        config.lossless = 1;
        config.quality = 60;  // the effort: higher takes far longer for a few per cent
        config.method = 3;
    } else {
        config.quality = kLossyQuality;
        config.method = 4;
        config.alpha_quality = 100;  // edges and shadows keep their exact coverage
        config.use_sharp_yuv = 1;    // cartoon outlines keep their colour
    }
    WebPPicture picture;
    if (!WebPPictureInit(&picture)) return {};
    picture.use_argb = lossless;
    picture.width = p.w;
    picture.height = p.h;
    WebPMemoryWriter writer;
    WebPMemoryWriterInit(&writer);
    picture.writer = WebPMemoryWrite;
    picture.custom_ptr = &writer;
    std::string out;
    if (WebPPictureImportRGBA(&picture, p.rgba.data(), p.w * 4) && WebPEncode(&config, &picture))
        out.assign(reinterpret_cast<char*>(writer.mem), writer.size);
    WebPPictureFree(&picture);
    WebPMemoryWriterClear(&writer);
    return out;
}

// The largest difference of any channel of any pixel, premultiplied by alpha; 256 when the
// WebP cannot be read back.
int maxDiff(const Pixels& p, const std::string& webp) {
    int w = 0, h = 0;
    uint8_t* back = WebPDecodeRGBA(reinterpret_cast<const uint8_t*>(webp.data()), webp.size(), &w, &h);
    if (!back || w != p.w || h != p.h) {
        WebPFree(back);
        return 256;
    }
    int worst = 0;
    for (size_t i = 0; i < p.rgba.size(); i += 4) {
        const int a0 = p.rgba[i + 3], a1 = back[i + 3];
        worst = std::max(worst, std::abs(a0 - a1));
        for (int c = 0; c < 3; ++c)
            worst = std::max(worst, std::abs(p.rgba[i + c] * a0 - back[i + c] * a1) / 255);
    }
    WebPFree(back);
    return worst;
}

// The splash's square around the middle heart (pixels, origin top left).
constexpr const char* kIconSource = "splash_pellorin_portarit.png";
constexpr int kIconX = 209, kIconY = 372, kIconSide = 350;

// The square, scaled to side x side by bilinear sampling, opaque, written as a PNG.
bool writeIcon(const Pixels& p, int side, const fs::path& file) {
    std::vector<uint8_t> icon(size_t(side) * side * 4);
    const double step = double(kIconSide) / side;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const double sx = kIconX + (x + 0.5) * step - 0.5, sy = kIconY + (y + 0.5) * step - 0.5;
            const int x0 = std::clamp(int(sx), 0, p.w - 2), y0 = std::clamp(int(sy), 0, p.h - 2);
            const double fx = std::clamp(sx - x0, 0.0, 1.0), fy = std::clamp(sy - y0, 0.0, 1.0);
            for (int c = 0; c < 4; ++c) {
                auto at = [&](int xx, int yy) { return double(p.rgba[(size_t(yy) * p.w + xx) * 4 + c]); };
                const double top = at(x0, y0) * (1 - fx) + at(x0 + 1, y0) * fx;
                const double bottom = at(x0, y0 + 1) * (1 - fx) + at(x0 + 1, y0 + 1) * fx;
                icon[(size_t(y) * side + x) * 4 + c] = c == 3 ? 255 : uint8_t(top * (1 - fy) + bottom * fy + 0.5);
            }
        }
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = unsigned(side);
    image.height = unsigned(side);
    image.format = PNG_FORMAT_RGBA;
    return png_image_write_to_file(&image, file.c_str(), 0, icon.data(), 0, nullptr) != 0;
}

bool writeIcons(const fs::path& src, const fs::path& out) {
    Pixels splash;
    if (!readPNG(src / kIconSource, splash) || splash.w < kIconX + kIconSide || splash.h < kIconY + kIconSide) {
        std::fprintf(stderr, "web_pictures: no splash to cut the icons from in %s\n", src.c_str());
        return false;
    }
    return writeIcon(splash, 192, out / "icon-192.png") && writeIcon(splash, 512, out / "icon-512.png");
}

struct Choice {
    // name, format chosen, PNG bytes, its WebP bytes, then both WebP sizes and the lossy one's
    // largest difference
    std::string line;
    bool ok = false;
};

Choice encodeOne(const fs::path& png, const fs::path& webp) {
    const std::string name = png.filename().string();
    Pixels p;
    if (!readPNG(png, p)) return {name + ": not a PNG libpng reads", false};
    const std::string exact = encode(p, true), lossy = encode(p, false);
    if (exact.empty()) return {name + ": libwebp could not encode it", false};
    const int diff = lossy.empty() ? 256 : maxDiff(p, lossy);
    const bool useLossy = diff <= kLossyMaxDiff && double(lossy.size()) <= kLossyShare * double(exact.size());
    const std::string& chosen = useLossy ? lossy : exact;
    std::ofstream(webp, std::ios::binary).write(chosen.data(), std::streamsize(chosen.size()));
    std::ostringstream line;
    line << name << '\t' << (useLossy ? "lossy" : "lossless") << '\t' << fs::file_size(png) << '\t'
         << chosen.size() << "\tlossless=" << exact.size() << "\tlossy=" << lossy.size() << "\tdiff=" << diff;
    return {line.str(), true};
}

// The files the game decodes: every page the manifest names, and every picture not on a page.
std::set<std::string> sources(const fs::path& manifest) {
    std::set<std::string> out;
    std::ifstream in(manifest);
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        std::string name, field, page;
        std::getline(fields, name, '\t');
        while (std::getline(fields, field, '\t'))
            if (field.rfind("page=", 0) == 0) page = field.substr(5, field.find(',') - 5);
        if (!name.empty()) out.insert(page.empty() ? name : page);
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: web_pictures ASSET_DIR OUT_DIR\n");
        return 2;
    }
    const fs::path src = argv[1], out = argv[2];
    fs::create_directories(out);
    std::map<std::string, std::string> before;  // the last run's lines, by name
    {
        std::ifstream in(out / "pictures.tsv");
        for (std::string line; std::getline(in, line);)
            if (line.find('\t') != std::string::npos) before[line.substr(0, line.find('\t'))] = line;
    }
    const std::set<std::string> names = sources(src / "manifest.tsv");
    if (names.empty()) {
        std::fprintf(stderr, "web_pictures: no pictures in %s\n", (src / "manifest.tsv").c_str());
        return 1;
    }
    std::vector<std::string> todo(names.begin(), names.end());
    std::map<std::string, std::string> lines;
    std::mutex mutex;
    std::atomic<size_t> next{0};
    std::atomic<bool> failed{false};
    auto work = [&] {
        for (size_t i; (i = next++) < todo.size();) {
            const fs::path png = src / todo[i], webp = out / fs::path(todo[i]).replace_extension(".webp");
            std::error_code e1, e2;
            const bool fresh =
                before.count(todo[i]) && fs::last_write_time(webp, e1) > fs::last_write_time(png, e2) && !e1 && !e2;
            Choice c = fresh ? Choice{before[todo[i]], true} : encodeOne(png, webp);
            std::lock_guard<std::mutex> lock(mutex);
            if (!c.ok) {
                std::fprintf(stderr, "web_pictures: %s\n", c.line.c_str());
                failed = true;
            }
            lines[todo[i]] = c.line;
        }
    };
    std::vector<std::thread> workers(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
    for (auto& t : workers) t = std::thread(work);
    for (auto& t : workers) t.join();
    std::ofstream report(out / "pictures.tsv.part");
    for (const auto& [name, line] : lines) report << line << '\n';
    report.close();
    fs::rename(out / "pictures.tsv.part", out / "pictures.tsv");
    return failed || !writeIcons(src, out) ? 1 : 0;
}
