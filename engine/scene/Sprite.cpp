#include "scene/Sprite.h"

#include "director/Director.h"
#include "render/Renderer.h"
#include "render/TextureCache.h"

namespace eng {

Sprite::Sprite() { anchor_ = {0.5f, 0.5f}; }

Sprite* Sprite::create() { return autoreleased(new Sprite()); }

Sprite* Sprite::create(const std::string& fileName) {
    Sprite* s = create();
    s->setTexture(fileName);
    return s;
}

Sprite* Sprite::createWithTexture(Texture* texture, const std::string& name) {
    Sprite* s = create();
    s->setTexture(texture, name);
    return s;
}

void Sprite::setTexture(const std::string& fileName) {
    setTexture(Director::getInstance()->getTextureCache()->addImage(fileName), fileName);
}

void Sprite::setTexture(Texture* texture, const std::string& name) {
    texture_ = texture;
    name_ = name.empty() && texture ? texture->path() : name;
    Size s = texture ? texture->contentSize() : Size();
    texRect_ = Rect(0, 0, s.width, s.height);
    setContentSize(s);
}

void Sprite::setTextureRect(const Rect& r) {
    texRect_ = r;
    setContentSize(r.size);
}

void Sprite::draw(Renderer& renderer, const Affine& world) {
    if (!texture_ || texture_->empty() || contentSize_.width <= 0 || contentSize_.height <= 0) return;
    // Premultiplied blending wants the tint premultiplied by the opacity too.
    const bool pre = blend_.src == blend::ONE;
    const uint8_t a = opacity_;
    auto ch = [&](uint8_t c) { return pre ? uint8_t((unsigned(c) * a + 127) / 255) : c; };
    const uint8_t r = ch(color_.r), g = ch(color_.g), b = ch(color_.b);
    const float w = contentSize_.width, h = contentSize_.height;
    // Only the pieces of the picture that have pixels are drawn, each where it sits in the
    // whole: a trimmed or packed picture covers the same points as its untrimmed file.
    texture_->forEachPart(texRect_, [&](const TexturePart& p) {
        float x0 = p.x0 * w, x1 = p.x1 * w;
        float y0 = (1 - p.y1) * h, y1 = (1 - p.y0) * h;  // node space is y-up: y0 the bottom
        float u0 = p.u0, u1 = p.u1, v0 = p.v0, v1 = p.v1;  // v0 = top row
        if (flipX_) {
            std::swap(u0, u1);
            std::swap(x0, x1);
            x0 = w - x0;
            x1 = w - x1;
        }
        if (flipY_) {
            std::swap(v0, v1);
            std::swap(y0, y1);
            y0 = h - y0;
            y1 = h - y1;
        }
        const Vec2 p0 = world.apply({x0, y0}), p1 = world.apply({x1, y0}), p2 = world.apply({x0, y1}),
                   p3 = world.apply({x1, y1});
        const QuadVertex v[4] = {{p0.x, p0.y, u0, v1, r, g, b, a}, {p1.x, p1.y, u1, v1, r, g, b, a},
                                 {p2.x, p2.y, u0, v0, r, g, b, a}, {p3.x, p3.y, u1, v0, r, g, b, a}};
        renderer.drawQuad(texture_.get(), v, blend_);
    });
}

}  // namespace eng
