// A GL texture made from a decoded picture. Pixels are stored premultiplied by alpha, so the
// default blend function is (ONE, ONE_MINUS_SRC_ALPHA).
//
// A texture that failed to load is "empty": size 0 x 0, name 0, drawn as nothing.
// Textures keep their decoded pixels so that a re-created GL context can restore them: every
// live texture is listed, so the restore reaches each picture a node, an action or a cache
// still holds, whoever made it.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "base/Geometry.h"
#include "base/Ref.h"
#include "render/Image.h"

namespace eng {

class Texture : public Ref {
public:
    // Autoreleased. Never null: a missing or corrupt file gives an empty texture and a log line.
    static Texture* createFromFile(const std::string& fullPath);
    static Texture* createFromImage(const Image& image);
    static Texture* createEmpty();

    bool empty() const { return glName_ == 0; }
    uint32_t glName() const { return glName_; }
    int pixelsWide() const { return width_; }
    int pixelsHigh() const { return height_; }
    Size contentSize() const { return Size(float(width_), float(height_)); }
    const std::string& path() const { return path_; }

    // Re-uploads the kept pixels after the GL context was lost and re-created.
    void reload();
    // Every live texture re-uploaded (textures without kept pixels are left to their owner).
    static void reloadAll();
    static size_t liveCount();

protected:
    Texture();
    ~Texture() override;
    void upload(const Image& image);

    uint32_t glName_ = 0;
    int width_ = 0, height_ = 0;
    std::string path_;
    Image pixels_;  // premultiplied RGBA, top row first

private:
    Texture* prevLive_ = nullptr;  // the list of live textures, newest first
    Texture* nextLive_ = nullptr;
};

}  // namespace eng
