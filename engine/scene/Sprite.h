// A node that shows a picture. Its content size is the picture's full size, so swapping the
// picture (setTexture) changes its bounding box. Anchor point (0.5, 0.5). A missing picture
// gives an empty sprite of size 0 x 0 that draws nothing (the texture cache logs it).
#pragma once
#include <string>

#include "base/Ref.h"
#include "render/Texture.h"
#include "scene/Node.h"

namespace eng {

class Sprite : public Node {
public:
    static Sprite* create(const std::string& fileName);
    static Sprite* createWithTexture(Texture* texture, const std::string& name = "");
    static Sprite* create();  // no picture

    // Through the texture cache.
    void setTexture(const std::string& fileName);
    void setTexture(Texture* texture, const std::string& name = "");
    Texture* getTexture() const { return texture_.get(); }

    void setFlipX(bool f) { flipX_ = f; }
    void setFlipY(bool f) { flipY_ = f; }
    bool isFlipX() const { return flipX_; }
    bool isFlipY() const { return flipY_; }
    void setBlendFunc(BlendFunc b) { blend_ = b; }
    BlendFunc getBlendFunc() const { return blend_; }
    // Sub-rectangle of the picture in pixels (origin top left); content size follows it.
    void setTextureRect(const Rect& r);
    Rect getTextureRect() const { return texRect_; }

    void draw(Renderer& renderer, const Affine& world) override;
    const char* engineClass() const override { return "Sprite"; }
    std::string pictureFile() const override { return name_; }

protected:
    Sprite();
    RefPtr<Texture> texture_;
    std::string name_;
    Rect texRect_;
    bool flipX_ = false, flipY_ = false;
    BlendFunc blend_ = blend::PREMULTIPLIED;
};

}  // namespace eng
