// Menu items: a node with a callback, an enabled flag and a selected state. MenuItemSprite
// shows a normal picture, and a selected (and optional disabled) picture while pressed.
#pragma once
#include <functional>
#include <string>

#include "scene/Node.h"
#include "scene/Sprite.h"

namespace eng {

class MenuItem : public Node {
public:
    using Callback = std::function<void(MenuItem* sender)>;
    static MenuItem* create(Callback cb);

    virtual void selected() { selected_ = true; }
    virtual void unselected() { selected_ = false; }
    // Runs the callback when enabled.
    virtual void activate();
    virtual void setEnabled(bool e) { enabled_ = e; }
    bool isEnabled() const { return enabled_; }
    bool isSelected() const { return selected_; }
    void setCallback(Callback cb) { callback_ = std::move(cb); }
    // The item's hit rectangle in its parent's (the menu's) space.
    Rect rect() const { return boundingBox(); }
    const char* engineClass() const override { return "MenuItem"; }

protected:
    MenuItem();
    Callback callback_;
    bool enabled_ = true, selected_ = false;
};

class MenuItemSprite : public MenuItem {
public:
    static MenuItemSprite* create(Sprite* normal, Sprite* selected, Sprite* disabled, Callback cb);
    // Pictures by file name; the selected picture may be the same file.
    static MenuItemSprite* create(const std::string& normal, const std::string& selected, Callback cb);

    void selected() override;
    void unselected() override;
    void setEnabled(bool e) override;
    void setOpacity(uint8_t o) override;
    void setColor(Color3B c) override;

    void setNormalImage(Sprite* s);
    void setSelectedImage(Sprite* s);
    void setDisabledImage(Sprite* s);
    Sprite* getNormalImage() const { return normal_; }
    Sprite* getSelectedImage() const { return selectedImage_; }
    const char* engineClass() const override { return "MenuItemSprite"; }
    std::string pictureFile() const override { return normal_ ? normal_->pictureFile() : ""; }

protected:
    MenuItemSprite() = default;
    void replaceImage(Sprite*& slot, Sprite* s);
    void updateImagesVisibility();
    Sprite* normal_ = nullptr;
    Sprite* selectedImage_ = nullptr;
    Sprite* disabled_ = nullptr;
};

// The item the game calls an image item is a sprite item made from file names.
using MenuItemImage = MenuItemSprite;

}  // namespace eng
