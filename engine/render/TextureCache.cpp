#include "render/TextureCache.h"

#include "base/Log.h"
#include "platform/FileUtils.h"

namespace eng {

namespace {

#ifdef __EMSCRIPTEN__
constexpr bool kRawPages = false;  // the browser decodes the PNG pages itself
#else
constexpr bool kRawPages = true;  // they decode several times faster than their PNGs
#endif

// The folder (with its '/') and the file name of a path.
std::pair<std::string, std::string> splitPath(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return {"", path};
    return {path.substr(0, slash + 1), path.substr(slash + 1)};
}

}  // namespace

TextureCache::~TextureCache() { removeAll(); }

TextureCache::Resolved TextureCache::resolve(const std::string& fileName) {
    Resolved r;
    r.file = files_.fullPathFor(fileName);
    if (r.file.empty()) return r;
    const auto [folder, name] = splitPath(r.file);
    r.record = manifestIn(folder).find(name);
    const bool raw = kRawPages && r.record && !r.record->pixels.empty();
    if (r.record && !r.record->page.empty()) r.page = folder + (raw ? r.record->pixels : r.record->page);
    r.source = !r.page.empty() ? r.page : raw ? folder + r.record->pixels : r.file;
    return r;
}

const PictureManifest& TextureCache::manifestIn(const std::string& folder) {
    auto m = manifests_.find(folder);
    if (m == manifests_.end()) m = manifests_.emplace(folder, PictureManifest::load(folder + "manifest.tsv")).first;
    return m->second;
}

const PictureManifest& TextureCache::manifestBeside(const std::string& fileName) {
    static const PictureManifest kNone;
    const std::string file = files_.fullPathFor(fileName);
    return file.empty() ? kNone : manifestIn(splitPath(file).first);
}

std::string TextureCache::sourceFile(const std::string& fileName) {
    return resolve(fileName).source;
}

Texture* TextureCache::page(const std::string& fullPath) {
    auto it = pages_.find(fullPath);
    if (it != pages_.end()) return it->second;
    ++filesDecoded_;
    Texture* t = Texture::createFromFile(fullPath);  // logs a missing or corrupt page itself
    t->retain();
    pages_.emplace(fullPath, t);
    return t;
}

Texture* TextureCache::load(const Resolved& r) {
    if (!r.page.empty()) {
        const PictureRecord& rec = *r.record;
        Texture* p = page(r.page);
        const std::string png = splitPath(r.file).first + rec.page;
        if (p->empty() && png != r.page) {
            // The page's raw pixels are gone or damaged (logged): its PNG holds the same page.
            log("Texture: reading the page '%s' instead", png.c_str());
            p = page(png);
        }
        // Compared by differences: a hostile manifest's numbers could pass the largest int.
        const bool inside = rec.pageX >= 0 && rec.pageY >= 0 && rec.trim.w <= p->pixelsWide() - rec.pageX &&
                            rec.trim.h <= p->pixelsHigh() - rec.pageY;
        if (!p->empty() && inside) return Texture::createRegion(p, rec.pageX, rec.pageY, rec.trim, r.file);
        log("Texture: '%s' does not hold '%s'; loading its own file", r.page.c_str(), r.file.c_str());
    }
    // Named for its own file whatever it is decoded from (the file itself if its raw pixels
    // fail); logs a corrupt file.
    std::string why;
    ++filesDecoded_;
    Image image = Image::load(r.page.empty() ? r.source : r.file, &why);
    if (image.empty() && r.page.empty() && r.source != r.file) {
        log("Texture: cannot load '%s' (%s); reading '%s' instead", r.source.c_str(), why.c_str(), r.file.c_str());
        image = Image::load(r.file, nullptr);
    }
    return Texture::createFromDecoded(r.file, std::move(image), r.record ? &r.record->trim : nullptr);
}

Texture* TextureCache::addImage(const std::string& fileName) {
    if (Texture* t = find(fileName)) return t;
    const Resolved r = resolve(fileName);
    Texture* t = nullptr;
    if (r.file.empty()) {
        log("Texture: cannot load '%s'", fileName.c_str());
        t = Texture::createEmpty();
    } else {
        t = load(r);
    }
    t->retain();
    textures_.emplace(fileName, t);
    return t;
}

Texture* TextureCache::adopt(const std::string& fileName, const std::string& source, Image image) {
    if (Texture* t = find(fileName)) return t;
    const Resolved r = resolve(fileName);
    if (r.file.empty() || source != r.source || (image.empty() && !hasPage(source)))
        return addImage(fileName);  // moved or gone since it was decoded: load it the usual way
    Texture* t = nullptr;
    if (!r.page.empty()) {
        if (!hasPage(source)) {
            Texture* p = Texture::createFromDecoded(source, std::move(image));
            p->retain();
            pages_.emplace(source, p);
        }
        t = load(r);  // a region of the page now cached
    } else {
        t = Texture::createFromDecoded(r.file, std::move(image), r.record ? &r.record->trim : nullptr);
    }
    t->retain();
    textures_.emplace(fileName, t);
    return t;
}

Texture* TextureCache::find(const std::string& fileName) const {
    auto it = textures_.find(fileName);
    return it == textures_.end() ? nullptr : it->second;
}

namespace {
// 1 is the cache's own reference. Pending autoreleases also count as "used": a texture handed
// out this frame may still be picked up by a sprite before the pool drains.
void dropUnused(std::unordered_map<std::string, Texture*>& textures) {
    for (auto it = textures.begin(); it != textures.end();) {
        if (it->second->refCount() == 1) {
            it->second->release();
            it = textures.erase(it);
        } else {
            ++it;
        }
    }
}
}  // namespace

void TextureCache::removeUnused() {
    dropUnused(textures_);
    dropUnused(pages_);  // after the pictures, which hold their pages
}

std::vector<std::string> TextureCache::names() const {
    std::vector<std::string> out;
    for (const auto& entry : textures_) out.push_back(entry.first);
    return out;
}

size_t TextureCache::bytes() const {
    size_t sum = 0;
    for (const auto* map : {&textures_, &pages_})
        for (const auto& entry : *map) sum += entry.second->glBytes();
    for (const auto& entry : kept_) sum += entry.second->glBytes();
    return sum;
}

void TextureCache::keep(const std::string& name, Texture* t) {
    if (t) kept_[name] = RefPtr<Texture>(t);
    else kept_.erase(name);
}

Texture* TextureCache::kept(const std::string& name) const {
    auto it = kept_.find(name);
    return it == kept_.end() ? nullptr : it->second.get();
}

void TextureCache::removeAll() {
    kept_.clear();
    for (auto& [name, t] : textures_) t->release();
    textures_.clear();
    for (auto& [name, t] : pages_) t->release();
    pages_.clear();
    manifests_.clear();  // a new asset folder may come with a new manifest
}

}  // namespace eng
