// Maps a picture's file name to its texture: loads on first use through the asset search
// paths, keeps it until removeUnused()/removeAll(). A sprite retains the texture it shows, so
// dropping the cache never pulls a picture from under a sprite.
#pragma once
#include <string>
#include <unordered_map>

#include "base/Ref.h"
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
    void removeUnused();  // drops textures only the cache holds
    void removeAll();
    size_t size() const { return textures_.size(); }

private:
    FileUtils& files_;
    std::unordered_map<std::string, Texture*> textures_;  // each retained once by the cache
};

}  // namespace eng
