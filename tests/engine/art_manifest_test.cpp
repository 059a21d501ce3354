// The generated art pack: every manifest entry is a real PNG of the size its trim keeps, the
// atlas pages hold exactly those pixels (and their raw pixels the very pixels the engine makes
// of the PNGs), nothing the game loads by name is missing, numbered
// families have no gaps, the empty jewellery pictures are empty, and the generator gives the
// same bytes on every run.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "render/Image.h"
#include "render/PictureManifest.h"

namespace fs = std::filesystem;

namespace {

// Root that every path in these tests is built from. The manifest names its files relative to it.
const fs::path kAssets = BRINDELLE_ASSET_DIR;

// One manifest row read two ways: the first four columns taken from the text here, the record from
// the engine's own loader. Keeping both lets a test compare what the row says with what the engine
// understood.
struct Entry {
    std::string name;
    int width = 0, height = 0;
    std::string group;
    eng::PictureRecord record;  // the trim and the page, as the engine reads them
};

// Reads the manifest twice, once through the engine and once line by line, and joins the two by
// name. A missing file yields an empty list and no error, so tests that loop over the entries need
// their own check that there are some.
std::vector<Entry> readManifest() {
    const eng::PictureManifest records = eng::PictureManifest::load((kAssets / "manifest.tsv").string());
    std::vector<Entry> out;
    std::ifstream f(kAssets / "manifest.tsv");
    std::string line;
    while (std::getline(f, line)) {
        std::istringstream s(line);
        Entry e;
        std::string w, h;
        std::getline(s, e.name, '\t');
        std::getline(s, w, '\t');
        std::getline(s, h, '\t');
        std::getline(s, e.group, '\t');
        // atoi turns text that isn't a number into 0, so a damaged size shows up later as a
        // mismatch with the trim's full size.
        e.width = std::atoi(w.c_str());
        e.height = std::atoi(h.c_str());
        // A name the engine doesn't know keeps a default record, so the row is still listed and
        // can be reported by name.
        if (const eng::PictureRecord* r = records.find(e.name)) e.record = *r;
        out.push_back(e);
    }
    return out;
}

// A file that can't be opened gives an empty string, the same as an empty file. Callers take that
// as missing.
std::string readBytes(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Big-endian 32-bit read: the bytes 00 00 04 00 give 1024. The casts to unsigned char matter
// because a plain char may be signed, and a byte of 0x80 or more would then spread ones over the
// higher bits. The caller must make sure that at + 3 is inside the string.
uint32_t be32(const std::string& b, size_t at) {
    return uint32_t((unsigned char)b[at]) << 24 | uint32_t((unsigned char)b[at + 1]) << 16 |
           uint32_t((unsigned char)b[at + 2]) << 8 | uint32_t((unsigned char)b[at + 3]);
}

// The PNG's signature, its IHDR size and a closing IEND chunk (a cut-off file has none).
std::string pngProblem(const std::string& b, int width, int height) {
    static const std::string sig("\x89PNG\r\n\x1a\n", 8);
    // The smallest length that can hold 8 signature bytes, a 25-byte IHDR chunk (length 4, type 4,
    // data 13, checksum 4) and a 12-byte IEND chunk. Testing it first keeps the fixed offsets
    // below inside the string.
    if (b.size() < 8 + 25 + 12 || b.compare(0, 8, sig) != 0) return "not a PNG";
    // The type follows the 8-byte signature and the 4-byte chunk length, hence offset 12. The
    // width and height come right after it, at 16 and 20.
    if (b.compare(12, 4, "IHDR") != 0) return "no IHDR first";
    int w = int(be32(b, 16)), h = int(be32(b, 20));
    if (w != width || h != height)
        return "is " + std::to_string(w) + "x" + std::to_string(h) + ", manifest says " +
               std::to_string(width) + "x" + std::to_string(height);
    // IEND carries no data, so its type starts 8 bytes from the end, with only the 4-byte checksum
    // behind it.
    if (b.compare(b.size() - 8, 4, "IEND") != 0) return "truncated (no IEND)";
    return "";
}

// Shared by the manifest tests: entries keeps the rows in file order, names answers whether a
// picture is listed. GoogleTest builds a new fixture for each test, so the manifest is read afresh
// each time and no test sees another's changes.
class ArtManifest : public testing::Test {
protected:
    void SetUp() override {
        entries = readManifest();
        for (const Entry& e : entries) names.insert(e.name);
    }
    std::vector<Entry> entries;
    std::set<std::string> names;
};

TEST_F(ArtManifest, IsNotEmptyAndHasNoDuplicates) {
    ASSERT_GT(entries.size(), 0u) << "no manifest at " << kAssets;
    std::map<std::string, int> seen;
    // A new key starts at 0, so the first sighting counts 1 and a second one fails with 2.
    for (const Entry& e : entries) EXPECT_EQ(++seen[e.name], 1) << e.name << " listed twice";
    for (const Entry& e : entries) EXPECT_FALSE(e.group.empty()) << e.name << " has no group";
}

TEST_F(ArtManifest, EveryEntryIsAValidPngOfTheSizeItsTrimKeeps) {
    ASSERT_GT(entries.size(), 0u);
    for (const Entry& e : entries) {
        const eng::PictureTrim& t = e.record.trim;
        // An assertion that ends the whole test, since the sizes compared below mean nothing
        // without a valid trim.
        ASSERT_TRUE(t.valid()) << e.name << " has no readable trim";
        EXPECT_EQ(t.fullW, e.width) << e.name;
        EXPECT_EQ(t.fullH, e.height) << e.name;
        std::string bytes = readBytes(kAssets / e.name);
        // Reported and skipped rather than asserted, so one run names every missing picture.
        if (bytes.empty()) {
            ADD_FAILURE() << e.name << " is missing";
            continue;
        }
        // The file holds only what the trim kept, so its header is compared with the trim's size
        // and not with the manifest's full width and height.
        std::string why = pngProblem(bytes, t.w, t.h);
        EXPECT_EQ(why, "") << e.name;
    }
}

// Only fully transparent margins are cut, and a one-pixel transparent ring of them is kept on
// each cut side (what linear filtering at the edge blends with).
TEST_F(ArtManifest, PicturesDecodeToTheirTrimAndKeepATransparentRingWhereCut) {
    std::set<std::string> groups;
    for (const Entry& e : entries) {
        // insert reports false for a group already seen, so the group's first row in the manifest
        // stands for it.
        if (!groups.insert(e.group).second) continue;  // a full decode of one picture a group
        std::string why;
        const eng::Image img = eng::Image::load((kAssets / e.name).string(), &why);
        const eng::PictureTrim& t = e.record.trim;
        ASSERT_EQ(img.width, t.w) << e.name << ": " << why;
        ASSERT_EQ(img.height, t.h) << e.name;
        // True when alpha is 0 throughout the rectangle, whose right and bottom bounds are
        // exclusive.
        auto clear = [&](int x0, int y0, int x1, int y1) {
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x)
                    if (img.pixel(x, y)[3]) return false;
            return true;
        };
        // A side needs the ring only if something was cut there. With a full width of 100, x = 10
        // and w = 60, both the left and right columns must be clear, as 70 is short of 100. With x
        // = 0 the left column may hold paint.
        EXPECT_TRUE(t.x == 0 || clear(0, 0, 1, img.height)) << e.name << " left";
        EXPECT_TRUE(t.y == 0 || clear(0, 0, img.width, 1)) << e.name << " top";
        EXPECT_TRUE(t.x + t.w == t.fullW || clear(img.width - 1, 0, img.width, img.height)) << e.name << " right";
        EXPECT_TRUE(t.y + t.h == t.fullH || clear(0, img.height - 1, img.width, img.height)) << e.name << " bottom";
    }
}

// Each page is a power of two no larger than 2048, its regions (with their borders) do not
// overlap, and each region holds its picture's file pixel for pixel, with the border
// transparent where the picture was cut and repeating its edge where it was not.
TEST_F(ArtManifest, AtlasPagesHoldEachPackedPictureExactlyAndNothingOverlaps) {
    // Border in pixels around each region on a page. pageX and pageY give the picture's own
    // corner, so the border lies outside them.
    constexpr int kPad = 2;
    std::map<std::string, std::vector<const Entry*>> pages;
    size_t single = 0;
    for (const Entry& e : entries) {
        if (e.record.page.empty()) ++single;
        else pages[e.record.page].push_back(&e);
    }
    ASSERT_FALSE(pages.empty()) << "nothing is packed";
    EXPECT_GT(single, 0u) << "the big pictures stay single files";
    for (const auto& [page, list] : pages) {
        SCOPED_TRACE(page);
        std::map<std::string, std::set<std::string>> scenes;
        const eng::Image img = eng::Image::load((kAssets / page).string());
        // A power of two has a single bit set, so v & (v - 1) clears it: 64 & 63 is 0, while 96 &
        // 95 leaves 64.
        auto pot = [](int v) { return v > 0 && v <= 2048 && (v & (v - 1)) == 0; };
        ASSERT_TRUE(pot(img.width) && pot(img.height)) << img.width << " x " << img.height;
        std::vector<const Entry*> placed;
        for (const Entry* e : list) {
            const eng::PictureRecord& r = e->record;
            const eng::PictureTrim& t = r.trim;
            // The scenes that show it: its group and those that share it.
            std::set<std::string> groups(e->record.alsoShownIn.begin(), e->record.alsoShownIn.end());
            // The set sorts the groups and drops repeats, so two pictures shown in the same scenes
            // get the same joined string whatever order their rows use.
            groups.insert(e->group);
            std::string shownBy;
            for (const std::string& g : groups) shownBy += g + ",";
            scenes[page].insert(shownBy);
            // Must hold before the pixel loop, which reads from kPad before the picture to kPad
            // past it and would otherwise leave the page.
            ASSERT_TRUE(r.pageX >= kPad && r.pageY >= kPad && r.pageX + t.w + kPad <= img.width &&
                        r.pageY + t.h + kPad <= img.height) << e->name << " leaves its page";
            for (const Entry* o : placed) {
                const eng::PictureRecord& q = o->record;
                // Both regions are widened by their borders, so neighbours need 4 pixels between
                // them: a picture at x = 2 that is 10 wide ends at 12, its border at 14, and the
                // next may start at 16.
                const bool apart = r.pageX + t.w + kPad <= q.pageX - kPad || q.pageX + q.trim.w + kPad <= r.pageX - kPad ||
                                   r.pageY + t.h + kPad <= q.pageY - kPad || q.pageY + q.trim.h + kPad <= r.pageY - kPad;
                EXPECT_TRUE(apart) << e->name << " overlaps " << o->name;
            }
            placed.push_back(e);
            const eng::Image file = eng::Image::load((kAssets / e->name).string());
            ASSERT_EQ(file.width, t.w) << e->name;
            const bool cut[4] = {t.x > 0, t.y > 0, t.x + t.w < t.fullW, t.y + t.h < t.fullH};  // l t r b
            int wrong = 0;
            for (int y = -kPad; y < t.h + kPad; ++y)
                for (int x = -kPad; x < t.w + kPad; ++x) {
                    // A corner pixel lies past two sides, and one of them being cut is enough to
                    // make it transparent.
                    const bool outside = (x < 0 && cut[0]) || (y < 0 && cut[1]) || (x >= t.w && cut[2]) || (y >= t.h && cut[3]);
                    static const uint8_t kClear[4] = {0, 0, 0, 0};
                    // Clamping repeats the nearest edge pixel: x = -2 and x = -1 both read column
                    // 0. Inside the picture it changes nothing.
                    const uint8_t* want = outside ? kClear : file.pixel(std::clamp(x, 0, t.w - 1), std::clamp(y, 0, t.h - 1));
                    // Mismatches are counted and reported once per picture, as a failure for each
                    // pixel could run to thousands of lines.
                    if (std::memcmp(img.pixel(r.pageX + x, r.pageY + y), want, 4) != 0) ++wrong;
                }
            EXPECT_EQ(wrong, 0) << e->name << " differs from its file in " << wrong << " pixels";
        }
        // Every picture on a page must be shown by exactly the same groups, so a page never mixes
        // pictures of different scenes.
        EXPECT_EQ(scenes[page].size(), 1u) << "one set of scenes a page";
    }
}

// The native engine reads the pages and the big single pictures from their raw pixels: those
// must be exactly what it would have made of the PNG (decoded, then premultiplied).
TEST_F(ArtManifest, RawPixelsHoldExactlyThePremultipliedPixelsOfTheirPng) {
    // Keyed by the raw file because many pictures share a page: each page is decoded and compared
    // once, not once per picture on it.
    std::map<std::string, std::string> raw;  // raw pixels file -> its PNG
    for (const Entry& e : entries)
        if (!e.record.pixels.empty()) raw[e.record.pixels] = e.record.page.empty() ? e.name : e.record.page;
    ASSERT_GT(raw.size(), 10u) << "the pages and the big pictures have raw pixels";
    for (const auto& [file, png] : raw) {
        SCOPED_TRACE(file);
        eng::Image want = eng::Image::load((kAssets / png).string());
        // The raw file loads already premultiplied, so the decoded PNG has to be brought to the
        // same form before the bytes can match.
        want.premultiply();
        const eng::Image got = eng::Image::load((kAssets / file).string());
        ASSERT_EQ(got.width, want.width);
        ASSERT_EQ(got.height, want.height);
        EXPECT_TRUE(got.premultiplied);
        // Compared inside EXPECT_TRUE so that a failure doesn't print both whole pixel buffers.
        EXPECT_TRUE(got.rgba == want.rgba);
    }
}

TEST_F(ArtManifest, OtherFilesTheGameLoadsExist) {
    const char* files[] = {
        "new_bathshower_particle.plist", "shower1.plist", "steam (4).plist", "clean.plist",
        "PhaseCompleteParticle.plist", "dreesup_particle.plist",
        "bgsound.mp3", "Other button.mp3", "Button.m4a", "particleSound.mp3",
        "Marker Felt.ttf",
    };
    for (const char* f : files) {
        std::error_code ec;
        EXPECT_GT(fs::file_size(kAssets / f, ec), 0u) << f << " is missing or empty";
    }
}

TEST_F(ArtManifest, ParticleFilesNameTexturesThatExist) {
    const char* files[] = {"new_bathshower_particle.plist", "shower1.plist", "steam (4).plist",
                           "clean.plist", "PhaseCompleteParticle.plist", "dreesup_particle.plist"};
    // Captures the string that directly follows the textureFileName key, with only whitespace
    // allowed between the two.
    std::regex tex("<key>textureFileName</key>\\s*<string>([^<]*)</string>");
    for (const char* f : files) {
        std::string x = readBytes(kAssets / f);
        std::smatch m;
        // Asserted because the capture is used right below and exists only after a match.
        ASSERT_TRUE(std::regex_search(x, m, tex)) << f << " names no texture";
        // The texture has to be a manifest entry. A file merely lying in the folder doesn't count.
        EXPECT_TRUE(names.count(m[1].str())) << f << " names " << m[1].str();
        EXPECT_NE(x.find("<key>maxParticles</key>"), std::string::npos) << f;
        // The closing tag shows that the file wasn't cut short.
        EXPECT_NE(x.find("</plist>"), std::string::npos) << f;
    }
}

TEST_F(ArtManifest, NumberedFamiliesHaveNoGaps) {
    // The pattern takes exactly one %d, and both ends of the range are included: "crown_ipad
    // (%d).png" with 0 and 18 asks for 19 pictures.
    struct Family {
        const char* pattern;
        int first, last;
    };
    static const Family families[] = {
        {"wedding_side_dress_ipad (%d).png", 1, 25},
        {"wedding_full_dress_ipad (%d).png", 1, 25},
        {"hairspa_color%d.png", 1, 23},
        {"scissor%d_ipad.png", 1, 5},
        {"Main_Brush_%d.png", 1, 12},
        {"Mainpanel_%d_paint.png", 1, 5},
        {"Category1_Clip_Art_%d.png", 1, 10},
        {"Category2_Clip_Art_%d.png", 1, 10},
        {"tap_water_ani%d_ipad.png", 1, 6},
        {"water_wave_ipad (%d).png", 1, 11},
        {"wedding_side_hair_ipad (%d).png", 1, 26},
        {"makeup_hair_ipad (%d).png", 1, 26},
        {"wedding_full_hair%d_ipad.png", 1, 26},
        {"crown_ipad (%d).png", 0, 18},
        {"wedding_half_crown%d_ipad.png", 0, 18},
        {"wedding_full_crown_ipad (%d).png", 0, 18},
        {"wedding_side_earring_ipad (%d).png", 0, 21},
        {"wedding_half_earring_ipad (%d).png", 0, 21},
        {"wedding_full_earring_ipad (%d).png", 0, 21},
        {"wedding_side_nacklaces_ipad (%d).png", 0, 21},
        {"wedding_half_nacklaces_ipad (%d).png", 0, 21},
        {"wedding_full_nacklaces%d_ipad.png", 0, 21},
        {"wedding_side_shoes_ipad (%d).png", 1, 22},
        {"wedding_full_shoes_ipad (%d).png", 1, 22},
        {"wedding_side_veil_ipad (%d).png", 0, 13},
        {"wedding_full_veil_ipad (%d).png", 0, 13},
        {"wedding_side_flower_ipad (%d).png", 0, 22},
        {"wedding_full_flwr_ipad (%d).png", 0, 22},
        {"wedding_side_bracelate_ipad (%d).png", 0, 30},
        {"bracelate_ipad (%d).png", 0, 30},
    };
    for (const Family& f : families)
        for (int i = f.first; i <= f.last; ++i) {
            char name[128];
            std::snprintf(name, sizeof name, f.pattern, i);
            EXPECT_TRUE(names.count(name)) << name << " missing from " << f.pattern << " "
                                           << f.first << ".." << f.last;
        }
}

TEST_F(ArtManifest, FixedNamesOfTheShellAndSelectionScreensExist) {
    const char* fixed[] = {
        "splash_pellorin_portarit.png", "play_portrait.png", "mainbg.png", "play.png",
        "defaultbtn.png", "innersoundon.png", "innersoundoff.png", "btn_Share.png",
        "Setting_5_1.png", "menu.png", "level_next.png", "characterselectionbg.png",
        "charselctionshelf.png", "character1.png", "character2.png", "character3.png",
        "stella.png", "character1nameruby.png", "chmargaret.png", "next.png", "pre.png",
        "home.png", "soundon.png", "soundof.png", "changepanel.png", "Icon.png", "Icon-72.png",
    };
    for (const char* n : fixed) EXPECT_TRUE(names.count(n)) << n;
    // Five cards for each of three numbers, from bath1.png to dressup3.png.
    for (int b = 1; b <= 3; ++b)
        for (const char* card : {"bath", "makeover", "hairspa", "makeup", "dressup"})
            EXPECT_TRUE(names.count(card + std::to_string(b) + ".png")) << card << b;
}

// A picture that fails to load counts as not transparent and leaves its reason in why, so a
// missing file can't pass for an empty one.
bool fullyTransparent(const std::string& file, std::string* why) {
    eng::Image img = eng::Image::load((kAssets / file).string(), why);
    if (img.empty()) return false;
    // Starts at the first alpha byte and steps a whole RGBA pixel. Colour under zero alpha is
    // ignored.
    for (size_t i = 3; i < img.rgba.size(); i += 4)
        if (img.rgba[i] != 0) return false;
    return true;
}

TEST_F(ArtManifest, EmptyJewelleryAndDropZonesAreFullyTransparent) {
    const char* empty[] = {
        "wedding_half_crown0_ipad.png", "wedding_full_crown_ipad (0).png",
        "wedding_half_earring_ipad (0).png", "wedding_full_earring_ipad (0).png",
        "wedding_half_nacklaces_ipad (0).png", "wedding_full_nacklaces0_ipad.png",
        "Icon.png", "Icon-72.png",
    };
    for (const char* n : empty) {
        std::string why;
        EXPECT_TRUE(fullyTransparent(n, &why)) << n << " " << why;
    }
    std::string why;
    EXPECT_FALSE(fullyTransparent("wedding_half_crown1_ipad.png", &why)) << "crown 1 is empty " << why;
}

// Pictures whose drawing must end round inside their frame: where it ran out, the frame cut it
// in a straight line (the tub's foam did at its right end).
TEST_F(ArtManifest, FoamAndNotesEndInsideTheirFrames) {
    for (const char* name : {"bath_tub_bbl_ipad.png", "short_hair_note.png"}) {
        const auto e = std::find_if(entries.begin(), entries.end(), [&](const Entry& x) { return x.name == name; });
        // Checked before e is dereferenced, as find_if returns end() for a name that isn't listed.
        ASSERT_NE(e, entries.end()) << name;
        const eng::PictureTrim& t = e->record.trim;
        ASSERT_TRUE(t.valid()) << name;
        // Strict comparisons on all four sides: the trim must have removed some margin everywhere.
        // A drawing that touches its frame leaves x at 0, or x + w equal to the full width, and
        // fails.
        EXPECT_GT(t.x, 0) << name;
        EXPECT_GT(t.y, 0) << name;
        EXPECT_LT(t.x + t.w, e->width) << name;
        EXPECT_LT(t.y + t.h, e->height) << name;
    }
}

// The share of a picture, laid on white, darker than the shelf card's rim: the outline that
// lets a white dress or a see-through veil read in its small swatch.
double darkShare(const std::string& file) {
    eng::Image img = eng::Image::load((kAssets / file).string());
    if (img.empty()) return 0;
    size_t dark = 0;
    for (size_t i = 0; i + 3 < img.rgba.size(); i += 4) {
        const double a = img.rgba[i + 3] / 255.0;
        // Plain alpha blending over 255. Black at half alpha comes to about 127 and counts as dark
        // below, while black at quarter alpha comes to about 191 and doesn't.
        auto onWhite = [&](size_t c) { return img.rgba[i + c] * a + 255 * (1 - a); };
        // The comparison binds looser than the sums and tighter than +=, so each pixel adds 0 or
        // 1. The weights add up to 1, which keeps white at 255.
        dark += 0.299 * onWhite(0) + 0.587 * onWhite(1) + 0.114 * onWhite(2) < 158;
    }
    return double(dark) / double(img.width * img.height);
}

TEST_F(ArtManifest, TheDressUpShelfSwatchesOfPaleItemsReadOnTheirCards) {
    struct Family {
        const char* pattern;
        int first, last;
    };
    // Numbering starts at 1 even for the families that also have a picture 0, so picture 0 isn't
    // held to the outline rule.
    static const Family families[] = {
        {"wedding_side_dress_ipad (%d).png", 1, 25},     {"wedding_side_veil_ipad (%d).png", 1, 13},
        {"wedding_side_shoes_ipad (%d).png", 1, 22},     {"wedding_side_flower_ipad (%d).png", 1, 22},
        {"wedding_side_bracelate_ipad (%d).png", 1, 30},
    };
    for (const Family& f : families)
        for (int i = f.first; i <= f.last; ++i) {
            char name[128];
            std::snprintf(name, sizeof name, f.pattern, i);
            // At least one pixel in a hundred must be dark.
            EXPECT_GE(darkShare(name), 0.01) << name;
        }
}

TEST(ArtGenerator, TwoRunsWriteIdenticalBytes) {
    const fs::path gen = fs::path(BRINDELLE_BINARY_DIR) / "art" / "art_gen";
    // A build without the generator skips the test instead of failing it.
    if (!fs::exists(gen)) GTEST_SKIP() << "no generator at " << gen;
    // The process id keeps test runs going on at the same time out of each other's folders.
    fs::path base = fs::temp_directory_path() / ("art_determinism_" + std::to_string(::getpid()));
    fs::path a = base / "a", b = base / "b";
    // A plist with an embedded, gzipped texture, a bride and a name in the script font.
    for (const fs::path& d : {a, b}) {
        // Double quotes keep paths with spaces whole. Single quotes stop the shell from expanding
        // steam*, so the generator receives the pattern itself.
        std::string cmd = "\"" + gen.string() + "\" \"" + d.string() + "\" --only 'steam*' --only 'character1.png' --only 'stella.png' -j 2 >/dev/null";
        ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    }
    size_t compared = 0;
    for (const auto& f : fs::directory_iterator(a)) {
        fs::path other = b / f.path().filename();
        // A file that the second run didn't write reads as empty, so it differs from any first
        // copy that has content.
        EXPECT_EQ(readBytes(f.path()), readBytes(other)) << f.path().filename();
        ++compared;
    }
    // Guards against a comparison of nothing: the three patterns must have produced at least three
    // files.
    EXPECT_GE(compared, 3u);
    fs::remove_all(base);
}

}  // namespace
