// Frame animation: a sprite shows a list of pictures in turn, `delay` seconds each.
// The Animation keeps (retains) the textures of its frames so that playing it never loads.
#pragma once
#include <string>
#include <vector>

#include "actions/Action.h"
#include "render/Texture.h"

namespace eng {

class Sprite;

class Animation : public Ref {
public:
    static Animation* create(float delayPerFrame);
    // Frames are picture files loaded through the texture cache.
    void addFrame(const std::string& fileName);
    // For "%d" families: pattern formatted with first..last.
    void addFrames(const char* pattern, int first, int last);
    float delay() const { return delay_; }
    size_t frameCount() const { return frames_.size(); }
    const std::string& frameName(size_t i) const { return names_[i]; }
    Texture* frame(size_t i) const { return frames_[i].get(); }
    void setRestoreOriginalFrame(bool r) { restore_ = r; }
    bool restoreOriginalFrame() const { return restore_; }

protected:
    explicit Animation(float delay) : delay_(delay) {}
    float delay_;
    std::vector<RefPtr<Texture>> frames_;
    std::vector<std::string> names_;
    bool restore_ = false;
};

class Animate : public IntervalAction {
public:
    static Animate* create(Animation* animation);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

protected:
    explicit Animate(Animation* a);
    RefPtr<Animation> animation_;
    RefPtr<Texture> original_;
    std::string originalName_;
    int shown_ = -1;
};

}  // namespace eng
