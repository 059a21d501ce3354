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
    // Where the frame sits in the host's framebuffer (GL pixels, origin bottom left): a host
    // may draw the game into part of a larger window. Touches stay relative to the frame.
    void setFrameOrigin(int x, int y) { originX_ = x; originY_ = y; }
    int frameOriginX() const { return originX_; }
    int frameOriginY() const { return originY_; }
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
    int originX_ = 0, originY_ = 0;
    Size design_;
};

}  // namespace eng
