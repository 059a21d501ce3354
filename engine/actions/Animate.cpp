/*
 * Plays a list of textures on a sprite by mapping the action's fraction to a frame index. The
 * sprite's own picture is remembered at the start and can be put back on stop; targets that are
 * not sprites are left alone.
 */
#include "actions/Animate.h"

#include <cmath>
#include <cstdio>

#include "director/Director.h"
#include "render/TextureCache.h"
#include "scene/Sprite.h"

namespace eng {

Animation* Animation::create(float delay) { return autoreleased(new Animation(delay)); }

void Animation::addFrame(const std::string& fileName) {
    frames_.emplace_back(Director::getInstance()->getTextureCache()->addImage(fileName));
    names_.push_back(fileName);
}

void Animation::addFrames(const char* pattern, int first, int last) {
    char name[512];
    for (int i = first; i <= last; ++i) {
        snprintf(name, sizeof name, pattern, i);
        addFrame(name);
    }
}

Animate* Animate::create(Animation* a) { return autoreleased(new Animate(a)); }

// The duration is fixed here: 5 frames at 0.1 s give 0.5 s, and frames added later shorten each
// one's share.
Animate::Animate(Animation* a)
    : IntervalAction(a->delay() * float(a->frameCount())), animation_(a) {}

void Animate::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    shown_ = -1;
    if (auto* s = dynamic_cast<Sprite*>(target)) {
        original_ = s->getTexture();
        originalName_ = s->pictureFile();
    }
}

void Animate::stop() {
    auto* s = dynamic_cast<Sprite*>(target_);
    // Must precede the base stop(), which clears target_.
    if (s && animation_->restoreOriginalFrame() && original_) s->setTexture(original_.get(), originalName_);
    original_.reset();
    IntervalAction::stop();
}

// With 4 frames, t = 0.5 gives index 2, and t = 1 gives 4, cut to 3.
void Animate::update(float t) {
    auto* s = dynamic_cast<Sprite*>(target_);
    const size_t n = animation_->frameCount();
    if (!s || n == 0) return;
    // Frame i shows from t = i / n; the last frame stays at t = 1.
    int i = std::min(int(n) - 1, int(std::floor(double(t) * double(n) + 1e-6)));
    if (i == shown_) return;
    shown_ = i;
    s->setTexture(animation_->frame(size_t(i)), animation_->frameName(size_t(i)));
}

}  // namespace eng
