// Trimmed and packed pictures: the art pack's files hold only what is not fully transparent, many
// of them on atlas pages, yet every sprite keeps its whole picture's size, box, anchor and hits,
// draws the same pixels as the whole picture would, and sprites sharing a page draw in one call.
// The whole pictures are rebuilt from the trimmed files and their trim (the cut margins were
// fully transparent), so the comparison needs no second copy of the pack.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "EngineTest.h"
#include "render/PictureManifest.h"
#include "render/TextureCache.h"
#include "scene/RenderTexture.h"
#include "scene/Sprite.h"

using namespace eng;
using testsupport::EngineTest;

namespace {

const std::string kAssets = BRINDELLE_ASSET_DIR;

struct PackPicture {
    std::string name;
    PictureRecord record;
};

// Every picture of the pack, with its record, in the manifest's order.
std::vector<PackPicture> packPictures() {
    const PictureManifest m = PictureManifest::load(kAssets + "/manifest.tsv");
    std::vector<PackPicture> out;
    std::ifstream f(kAssets + "/manifest.tsv");
    std::string line;
    while (std::getline(f, line)) {
        const std::string name = line.substr(0, line.find('\t'));
        if (const PictureRecord* r = m.find(name)) out.push_back({name, *r});
    }
    return out;
}

// The first picture that `pick` accepts.
template <class Pick>
PackPicture firstPicture(Pick pick) {
    for (const PackPicture& p : packPictures())
        if (pick(p.record)) return p;
    return {};
}

bool cutOnEverySide(const PictureTrim& t) {
    return t.x > 0 && t.y > 0 && t.x + t.w < t.fullW && t.y + t.h < t.fullH;
}

// The untrimmed picture: its trimmed file pasted at its place on a transparent picture.
Image wholePicture(const PackPicture& p) {
    const Image kept = Image::load(kAssets + "/" + p.name);
    const PictureTrim& t = p.record.trim;
    Image whole;
    whole.width = t.fullW;
    whole.height = t.fullH;
    whole.rgba.assign(size_t(t.fullW) * size_t(t.fullH) * 4, 0);
    for (int y = 0; y < kept.height; ++y)
        std::copy_n(kept.pixel(0, y), size_t(kept.width) * 4, whole.pixel(t.x, t.y + y));
    return whole;
}

struct Look {
    const char* what;
    float scale, rotation;
    bool flipX, flipY;
    uint8_t opacity;
    Color3B tint;
};

const Look kLooks[] = {
    {"as drawn", 1, 0, false, false, 255, {255, 255, 255}},
    {"scaled and turned", 0.73f, 17, false, false, 255, {255, 255, 255}},
    {"flipped both ways", 1.25f, 0, true, true, 255, {255, 255, 255}},
    {"tinted and faded", 0.9f, -8, true, false, 140, {255, 120, 60}},
};

class TrimmedPictureTest : public EngineTest {
protected:
    // The sprite drawn alone into a transparent 768 x 1024 picture, at the centre, as `look` says.
    Image drawn(Sprite* s, const Look& look) {
        s->setPosition({384, 512});
        s->setScale(look.scale);
        s->setRotation(look.rotation);
        s->setFlipX(look.flipX);
        s->setFlipY(look.flipY);
        s->setOpacity(look.opacity);
        s->setColor(look.tint);
        RenderTexture* rt = RenderTexture::create(768, 1024);
        rt->beginWithClear(0, 0, 0, 0);
        rt->visitNode(s);
        rt->end();
        return rt->newImage();
    }
    // Pixels that differ by more than one step in any channel. A pixel whose centre lies on the
    // picture's own border line is a tie the rasterizer settles by the edge's end points, which
    // differ between the whole quad and a trimmed piece on that border: such a pixel or two may
    // flip, nothing else may differ.
    static int pixelsDiffering(const Image& a, const Image& b) {
        if (a.width != b.width || a.height != b.height) return a.width * a.height;
        int n = 0;
        for (size_t i = 0; i < a.rgba.size(); i += 4)
            for (size_t c = 0; c < 4; ++c)
                if (std::abs(int(a.rgba[i + c]) - int(b.rgba[i + c])) > 1) {
                    ++n;
                    break;
                }
        return n;
    }
    static constexpr int kBorderTies = 4;
    TextureCache& cache() { return *director()->getTextureCache(); }
};

TEST_F(TrimmedPictureTest, ThePackHoldsTrimmedSinglesAndPackedPicturesOfEachKind) {
    // The cases the other tests draw: each must exist, or they would test nothing.
    EXPECT_FALSE(firstPicture([](const PictureRecord& r) { return r.page.empty() && cutOnEverySide(r.trim); }).name.empty());
    EXPECT_FALSE(firstPicture([](const PictureRecord& r) { return !r.page.empty() && cutOnEverySide(r.trim); }).name.empty());
    EXPECT_FALSE(firstPicture([](const PictureRecord& r) { return !r.page.empty() && r.trim.x == 0 && r.trim.y == 0; }).name.empty());
}

TEST_F(TrimmedPictureTest, TrimmedAndPackedPicturesDrawTheSamePixelsAsTheirWholePictures) {
    const PackPicture cases[] = {
        firstPicture([](const PictureRecord& r) { return r.page.empty() && cutOnEverySide(r.trim); }),
        firstPicture([](const PictureRecord& r) { return !r.page.empty() && cutOnEverySide(r.trim); }),
        // Reaching its own top left edge: the page repeats those edge pixels, as a clamp would.
        firstPicture([](const PictureRecord& r) { return !r.page.empty() && r.trim.x == 0 && r.trim.y == 0; }),
    };
    for (const PackPicture& p : cases) {
        ASSERT_FALSE(p.name.empty());
        Texture* whole = Texture::createFromImage(wholePicture(p));
        for (const Look& look : kLooks) {
            SCOPED_TRACE(p.name + ", " + look.what);
            const Image expected = drawn(Sprite::createWithTexture(whole), look);
            EXPECT_LE(pixelsDiffering(drawn(Sprite::create(p.name), look), expected), kBorderTies);
        }
    }
}

TEST_F(TrimmedPictureTest, ALargePictureWithHolesDrawsOnlyItsCellsAndTheSamePixels) {
    // The first large single file the cache cuts into cells: drawn in more than one quad.
    PackPicture holed;
    for (const PackPicture& p : packPictures()) {
        if (!p.record.page.empty() || p.record.trim.w * p.record.trim.h < 256 * 256) continue;
        Sprite* s = Sprite::create(p.name);
        s->setPosition(384, 512);  // wholly in the window: no cell of it is left out as unseen
        runScene(s);
        if (director()->getRenderer()->quadsLastFrame() > 1) {
            holed = p;
            break;
        }
    }
    ASSERT_FALSE(holed.name.empty()) << "no large picture with holes in the pack";
    Texture* whole = Texture::createFromImage(wholePicture(holed));  // one quad, holes and all
    for (const Look& look : kLooks) {
        SCOPED_TRACE(holed.name + ", " + look.what);
        EXPECT_LE(pixelsDiffering(drawn(Sprite::create(holed.name), look), drawn(Sprite::createWithTexture(whole), look)), kBorderTies);
    }
}

TEST_F(TrimmedPictureTest, ATrimmedSpriteKeepsTheWholePicturesSizeAnchorBoxAndHits) {
    const PackPicture cases[] = {
        firstPicture([](const PictureRecord& r) { return r.page.empty() && cutOnEverySide(r.trim); }),
        firstPicture([](const PictureRecord& r) { return !r.page.empty() && cutOnEverySide(r.trim); }),
    };
    for (const PackPicture& p : cases) {
        SCOPED_TRACE(p.name);
        Sprite* trimmed = Sprite::create(p.name);
        Sprite* whole = Sprite::createWithTexture(Texture::createFromImage(wholePicture(p)));
        EXPECT_EQ(trimmed->getTexture()->contentSize(), Size(float(p.record.trim.fullW), float(p.record.trim.fullH)));
        for (Sprite* s : {trimmed, whole}) {
            s->setPosition({300, 400});
            s->setScale(0.8f);
            s->setRotation(30);
        }
        EXPECT_EQ(trimmed->getContentSize(), whole->getContentSize());
        EXPECT_EQ(trimmed->getAnchorPoint(), whole->getAnchorPoint());
        EXPECT_EQ(trimmed->boundingBox(), whole->boundingBox());
        // A point in the trimmed-away top left margin still lands on the picture.
        const Vec2 inMargin = whole->convertToWorldSpace({1, p.record.trim.fullH - 1.0f});
        EXPECT_EQ(trimmed->convertToNodeSpace(inMargin), whole->convertToNodeSpace(inMargin));
        EXPECT_TRUE(trimmed->boundingBox().containsPoint(inMargin));
    }
}

TEST_F(TrimmedPictureTest, SwapsBetweenTrimmedAndWholePicturesShowAndSizeTheNewPicture) {
    const PackPicture packed = firstPicture([](const PictureRecord& r) { return !r.page.empty() && cutOnEverySide(r.trim); });
    const PackPicture single = firstPicture([](const PictureRecord& r) { return r.page.empty() && cutOnEverySide(r.trim); });
    Texture* plain = Texture::createFromImage(wholePicture(single));  // as a picture from outside the pack
    Sprite* s = Sprite::create(packed.name);
    Sprite* reference = Sprite::create();
    const Look& look = kLooks[1];
    // Through the cache by name, then a texture handed over with its full rect (as frame
    // animations and restores do), then back to the packed one.
    struct Swap {
        std::string name;  // "": the texture itself
        Texture* texture;
        Texture* whole;    // what it must look like
    };
    const Swap swaps[] = {
        {single.name, cache().addImage(single.name), plain},
        {"", plain, plain},
        {packed.name, cache().addImage(packed.name), Texture::createFromImage(wholePicture(packed))},
    };
    for (const Swap& w : swaps) {
        SCOPED_TRACE(w.texture->path());
        if (w.name.empty()) s->setTexture(w.texture);
        else s->setTexture(w.name);
        reference->setTexture(w.whole);
        EXPECT_EQ(s->getContentSize(), w.whole->contentSize());
        EXPECT_EQ(s->getTextureRect(), Rect(0, 0, w.whole->contentSize().width, w.whole->contentSize().height));
        EXPECT_LE(pixelsDiffering(drawn(s, look), drawn(reference, look)), kBorderTies);
    }
}

TEST_F(TrimmedPictureTest, SpritesOnOnePageDrawInOneCallAcrossNodes) {
    // Several pictures of one page, each in a node of its own, some nested.
    std::vector<PackPicture> onPage;
    for (const PackPicture& p : packPictures())
        if (!p.record.page.empty() && (onPage.empty() || p.record.page == onPage[0].record.page) && onPage.size() < 6)
            onPage.push_back(p);
    ASSERT_EQ(onPage.size(), 6u);
    auto build = [&](bool packed) {
        Node* root = Node::create();
        Node* parent = root;
        for (const PackPicture& p : onPage) {
            Sprite* s = packed ? Sprite::create(p.name) : Sprite::createWithTexture(Texture::createFromImage(wholePicture(p)));
            s->setPosition({100, 100});
            parent->addChild(s);
            if (parent == root) parent = s;  // the rest are children of the first
        }
        return root;
    };
    runScene(build(true));
    EXPECT_EQ(director()->getRenderer()->drawCallsLastFrame(), 1);
    const Texture* page = cache().find(onPage[0].name)->page();
    ASSERT_NE(page, nullptr);
    for (const PackPicture& p : onPage) EXPECT_EQ(cache().find(p.name)->glName(), page->glName()) << p.name;

    runScene(build(false));  // the same pictures as single textures: a call each
    frames(1);
    EXPECT_EQ(director()->getRenderer()->drawCallsLastFrame(), 6);
}

TEST_F(TrimmedPictureTest, ARegionShowsItsPageAfterTheContextIsRecreated) {
    const PackPicture p = firstPicture([](const PictureRecord& r) { return !r.page.empty(); });
    Texture* region = cache().addImage(p.name);
    const Look& look = kLooks[0];
    const Image before = drawn(Sprite::createWithTexture(region), look);
    Texture::reloadAll();  // every texture gets a new GL name, as after a lost context
    EXPECT_EQ(region->glName(), region->page()->glName());
    EXPECT_EQ(pixelsDiffering(drawn(Sprite::createWithTexture(region), look), before), 0);
}

// A small folder of its own for the records the pack never writes.
class PictureRecordTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        char pattern[] = "/tmp/trim-records-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        // A 10 x 8 picture whose kept 4 x 3 rectangle sits at (5, 2), and a page holding it at (1, 1).
        ASSERT_TRUE(picture(4, 3).savePNG(dir_ + "/kept.png"));
        ASSERT_TRUE(picture(6, 5).savePNG(dir_ + "/page.png"));
        ASSERT_TRUE(picture(7, 7).savePNG(dir_ + "/whole.png"));
        std::ofstream(dir_ + "/bad.rgba.zst") << "not raw pixels";
        files_.setSearchPaths({dir_});
    }
    void TearDown() override {
        std::filesystem::remove_all(dir_);
        EngineTest::TearDown();
    }
    static Image picture(int w, int h) {
        Image img;
        img.width = w;
        img.height = h;
        img.rgba.assign(size_t(w) * size_t(h) * 4, 200);
        return img;
    }
    static bool loggedPart(const std::string& part) {
        for (const std::string& l : logcapture::lines())
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    void writeManifest(const std::string& text) { std::ofstream(dir_ + "/manifest.tsv") << text; }
    std::string dir_;
    FileUtils files_;
};

TEST_F(PictureRecordTest, TheTrimTheArtBuildWritesIsTheTrimTheCacheReads) {
    // A line as the art build writes it: name, size, scene, placement, trim, page.
    const PictureManifest m = PictureManifest::parse(
        "kept.png\t10\t8\tbath\t384\t512\t1\ttrim=5,2,4,3\tpage=page.png,1,1\n"
        "whole.png\t7\t7\tshell\n", "test");
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m.find("kept.png")->trim, (PictureTrim{10, 8, 5, 2, 4, 3}));
    EXPECT_EQ(m.find("kept.png")->page, "page.png");
    EXPECT_EQ(m.find("kept.png")->pageX, 1);
    EXPECT_EQ(m.find("whole.png")->trim, (PictureTrim{7, 7, 0, 0, 7, 7}));
    EXPECT_TRUE(m.find("whole.png")->page.empty());

    // And the real pack: every picture the cache gives has the manifest's whole size.
    for (const PackPicture& p : packPictures()) {
        const Texture* t = director()->getTextureCache()->addImage(p.name);
        ASSERT_EQ(t->contentSize(), Size(float(p.record.trim.fullW), float(p.record.trim.fullH))) << p.name;
    }
}

TEST_F(PictureRecordTest, PicturesTheManifestDoesNotDescribeAreTheirWholeFiles) {
    {
        TextureCache cache(files_);  // no manifest at all
        EXPECT_EQ(cache.addImage("kept.png")->contentSize(), Size(4, 3));
        EXPECT_EQ(cache.sourceFile("kept.png"), dir_ + "/kept.png");
    }
    writeManifest("kept.png\t10\t8\tbath\n");  // a line without a trim
    TextureCache cache(files_);
    EXPECT_EQ(cache.addImage("kept.png")->contentSize(), Size(4, 3));
    EXPECT_EQ(cache.addImage("whole.png")->contentSize(), Size(7, 7));  // no line
    EXPECT_EQ(cache.addImage("whole.png")->page(), nullptr);
}

TEST_F(PictureRecordTest, ABrokenRecordOrPageIsLoggedAndThePictureStillShows) {
    struct Case {
        const char* what;
        const char* manifest;
        Size size;
        const char* log;
        bool onPage;
        const char* decoded;  // the file the cache names as the one to decode
    };
    const Case cases[] = {
        {"a good record on its page", "kept.png\t10\t8\tbath\ttrim=5,2,4,3\tpage=page.png,1,1\n", {10, 8}, nullptr, true, "page.png"},
        {"the file is not the trim's size", "kept.png\t10\t8\tbath\ttrim=5,2,3,3\n", {4, 3}, "not the 3 x 3 its trim says", false, "kept.png"},
        {"a missing page", "kept.png\t10\t8\tbath\ttrim=5,2,4,3\tpage=gone.png,1,1\n", {10, 8}, "cannot load", false, "gone.png"},
        {"a region beyond its page", "kept.png\t10\t8\tbath\ttrim=5,2,4,3\tpage=page.png,4,4\n", {10, 8}, "does not hold", false, "page.png"},
        {"a trim outside the picture", "kept.png\t10\t8\tbath\ttrim=8,2,4,3\nnonsense\n", {4, 3}, "2 unreadable lines", false, "kept.png"},
        // Sums past the largest int: checked without overflowing.
        {"a trim at the end of the ints", "kept.png\t10\t8\tbath\ttrim=2147483647,0,1,1\n", {4, 3}, "1 unreadable lines", false, "kept.png"},
        {"a region at the end of the ints", "kept.png\t10\t8\tbath\ttrim=5,2,4,3\tpage=page.png,2147483600,2147483600\n", {10, 8}, "does not hold", false, "page.png"},
        {"a damaged raw page: its PNG", "kept.png\t10\t8\tbath\ttrim=5,2,4,3\tpage=page.png,1,1\tpixels=bad.rgba.zst\n", {10, 8},
         "reading the page", true, "bad.rgba.zst"},
        {"missing raw pixels: the PNG", "kept.png\t10\t8\tbath\ttrim=5,2,4,3\tpixels=gone.rgba.zst\n", {10, 8},
         "reading '", false, "gone.rgba.zst"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        logcapture::clear();
        writeManifest(c.manifest);
        TextureCache cache(files_);
        Texture* t = cache.addImage("kept.png");
        EXPECT_FALSE(t->empty());
        EXPECT_EQ(t->contentSize(), c.size);
        EXPECT_EQ(t->page() != nullptr, c.onPage);
        EXPECT_EQ(cache.sourceFile("kept.png"), dir_ + "/" + c.decoded);
        EXPECT_TRUE(!c.log || loggedPart(c.log)) << c.log;
    }
}

TEST_F(PictureRecordTest, APageStaysWhileAnyOfItsPicturesIsHeld) {
    writeManifest("kept.png\t10\t8\tbath\ttrim=5,2,4,3\tpage=page.png,1,1\n"
                  "other.png\t10\t8\tbath\ttrim=0,0,2,2\tpage=page.png,3,3\n");
    ASSERT_TRUE(picture(2, 2).savePNG(dir_ + "/other.png"));
    TextureCache cache(files_);
    RefPtr<Texture> held = cache.addImage("kept.png");
    Texture* other = cache.addImage("other.png");
    EXPECT_EQ(held->page(), other->page());
    EXPECT_EQ(cache.pageCount(), 1u);
    AutoreleasePool::current().drain();
    cache.removeUnused();
    EXPECT_EQ(cache.size(), 1u);       // only the held picture
    EXPECT_EQ(cache.pageCount(), 1u);  // and its page
    held.reset();
    cache.removeUnused();
    EXPECT_EQ(cache.size(), 0u);
    EXPECT_EQ(cache.pageCount(), 0u);
}

}  // namespace
