#include "render/TextureCache.h"

#include "base/Log.h"
#include "platform/FileUtils.h"

namespace eng {

TextureCache::~TextureCache() { removeAll(); }

Texture* TextureCache::addImage(const std::string& fileName) {
    if (Texture* t = find(fileName)) return t;
    const std::string full = files_.fullPathFor(fileName);
    Texture* t = nullptr;
    if (full.empty()) {
        log("Texture: cannot load '%s'", fileName.c_str());
        t = Texture::createEmpty();
    } else {
        t = Texture::createFromFile(full);  // logs a corrupt file itself
    }
    t->retain();
    textures_.emplace(fileName, t);
    return t;
}

Texture* TextureCache::find(const std::string& fileName) const {
    auto it = textures_.find(fileName);
    return it == textures_.end() ? nullptr : it->second;
}

void TextureCache::removeUnused() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        // 1 is the cache's own reference. Pending autoreleases also count as "used": a texture
        // handed out this frame may still be picked up by a sprite before the pool drains.
        if (it->second->refCount() == 1) {
            it->second->release();
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::removeAll() {
    for (auto& [name, t] : textures_) t->release();
    textures_.clear();
}

}  // namespace eng
