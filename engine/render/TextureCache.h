// Maps a picture's file name to its texture: loads on first use through the asset search
// paths, keeps it until removeUnused()/removeAll(). A sprite retains the texture it shows, so
// dropping the cache never pulls a picture from under a sprite.
//
// A picture of the art pack is read as its manifest ("manifest.tsv" in the picture's folder)
// describes it: a trimmed file is the kept rectangle of a bigger picture, and a packed picture
// is a region of an atlas page, which is loaded once for all its pictures and kept while any
// of them is (natively read from its raw pixels where the pack has them, see PictureManifest).
// Either way the texture has the whole picture's size. A picture the manifest does
// not describe (another folder, the writable directory, a folder without a manifest) is its
// own file, whole; so is a packed picture whose page cannot be loaded.
#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "base/Ref.h"
#include "render/PictureManifest.h"
#include "render/Texture.h"

namespace eng {

class FileUtils;

class TextureCache {
public:
    explicit TextureCache(FileUtils& files) : files_(files) {}
    ~TextureCache();

    // Never null. A missing or corrupt picture gives an empty texture and one log line;
    // the empty result is cached too, so the log is not repeated each frame.
    Texture* addImage(const std::string& fileName);
    Texture* find(const std::string& fileName) const;
    // The file addImage(fileName) decodes: the atlas page the picture lies on, or its own file
    // ("" if there is none). What a loader working ahead of the scene should read.
    std::string sourceFile(const std::string& fileName);
    // The picture `fileName` made from `source` (its sourceFile()) decoded elsewhere, cached as
    // addImage(fileName) would have loaded it. A page already loaded needs no image again.
    // What is cached already stays. Never null.
    Texture* adopt(const std::string& fileName, const std::string& source, Image image);
    bool hasPage(const std::string& source) const { return pages_.count(source) > 0; }
    void removeUnused();  // drops textures only the cache holds, then pages no picture holds
    void removeAll();
    // A picture the game made (not read from a file) kept under a name across scenes, until
    // replaced, forgotten (null) or removeAll(): removeUnused() leaves it. Null when none is.
    void keep(const std::string& name, Texture* t);
    Texture* kept(const std::string& name) const;
    size_t keptCount() const { return kept_.size(); }
    size_t size() const { return textures_.size(); }
    // The names of the cached pictures, in no order.
    std::vector<std::string> names() const;
    size_t pageCount() const { return pages_.size(); }
    // How many files the cache has read and decoded itself (on the calling thread) rather than
    // adopted decoded: what a scene's build should leave at what it was.
    size_t filesDecoded() const { return filesDecoded_; }
    // What the cached textures and pages take on the GPU: 4 bytes a pixel (a region takes none).
    size_t bytes() const;  // the kept pictures too
    // The manifest of the folder `fileName` is found in (empty when it is found nowhere).
    const PictureManifest& manifestBeside(const std::string& fileName);

private:
    // What a name resolves to: its full path, its manifest record (or null), its page's path,
    // and the file it is decoded from: its page, or its own file or that file's raw pixels.
    struct Resolved {
        std::string file;
        const PictureRecord* record = nullptr;
        std::string page;
        std::string source;
    };
    Resolved resolve(const std::string& fileName);
    Texture* load(const Resolved& r);
    Texture* page(const std::string& fullPath);
    const PictureManifest& manifestIn(const std::string& folder);

    FileUtils& files_;
    std::unordered_map<std::string, Texture*> textures_;  // each retained once by the cache
    std::unordered_map<std::string, Texture*> pages_;     // by full path, retained once
    std::unordered_map<std::string, RefPtr<Texture>> kept_;
    std::unordered_map<std::string, PictureManifest> manifests_;  // by folder, read once
    size_t filesDecoded_ = 0;
};

}  // namespace eng
