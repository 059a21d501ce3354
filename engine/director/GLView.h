// The window as the director sees it: its frame size in pixels and the design resolution that
// is stretched onto it. Only the exact-fit policy exists: each axis is stretched on its own to
// the whole window, no letterbox, no cropping.
#pragma once
#include "base/Geometry.h"

namespace eng {

enum class ResolutionPolicy { ExactFit };

class GLView {
public:
    void setFrameSize(float w, float h) { frame_ = {w, h}; }
    Size getFrameSize() const { return frame_; }
    void setDesignResolutionSize(float w, float h, ResolutionPolicy) { design_ = {w, h}; }
    // Before a design resolution is set the design size is the frame size.
    Size getDesignResolutionSize() const { return design_.width > 0 ? design_ : frame_; }
    float scaleX() const { return frame_.width / getDesignResolutionSize().width; }
    float scaleY() const { return frame_.height / getDesignResolutionSize().height; }
    // A window pixel (origin top left) to a design point (origin bottom left).
    Vec2 viewToDesign(Vec2 pixel) const {
        const Size d = getDesignResolutionSize();
        return {pixel.x / scaleX(), d.height - pixel.y / scaleY()};
    }
    Vec2 designToView(Vec2 p) const {
        const Size d = getDesignResolutionSize();
        return {p.x * scaleX(), (d.height - p.y) * scaleY()};
    }

private:
    Size frame_{768, 1024};
    Size design_;
};

}  // namespace eng
