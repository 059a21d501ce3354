/*
 * Menu items: the base runs a callback when activated, and the sprite variant shows one of up to
 * three child sprites for its state. Each change of image, selection or enabled flag ends in
 * updateImagesVisibility(), which works out afresh which sprite is seen.
 */
#include "scene/MenuItem.h"

namespace eng {

MenuItem::MenuItem() { anchor_ = {0.5f, 0.5f}; }

MenuItem* MenuItem::create(Callback cb) {
    auto* item = autoreleased(new MenuItem());
    item->callback_ = std::move(cb);
    return item;
}

void MenuItem::activate() {
    if (!enabled_ || !callback_) return;
    RefPtr<MenuItem> keep(this);  // the callback may replace the scene that holds us
    // Calls a copy, so the running function stays alive even if callback_ is changed during the
    // call.
    Callback cb = callback_;
    cb(this);
}

MenuItemSprite* MenuItemSprite::create(Sprite* normal, Sprite* selected, Sprite* disabled, Callback cb) {
    auto* item = autoreleased(new MenuItemSprite());
    item->callback_ = std::move(cb);
    item->setNormalImage(normal);
    item->setSelectedImage(selected);
    item->setDisabledImage(disabled);
    return item;
}

MenuItemSprite* MenuItemSprite::create(const std::string& normal, const std::string& selected, Callback cb) {
    return create(Sprite::create(normal), selected.empty() ? nullptr : Sprite::create(selected), nullptr,
                  std::move(cb));
}

// Swaps the child behind one slot. Setting the same sprite again returns early, before it could be
// removed; null just empties the slot.
void MenuItemSprite::replaceImage(Sprite*& slot, Sprite* s) {
    if (slot == s) return;
    if (slot) removeChild(slot, true);
    slot = s;
    if (s) {
        s->setAnchorPoint({0, 0});
        s->setPosition(0, 0);
        addChild(s);
    }
}

void MenuItemSprite::setNormalImage(Sprite* s) {
    replaceImage(normal_, s);
    // Only the normal image sets the item's size; clearing it with null keeps the last size.
    if (s) setContentSize(s->getContentSize());
    updateImagesVisibility();
}

void MenuItemSprite::setSelectedImage(Sprite* s) {
    replaceImage(selectedImage_, s);
    updateImagesVisibility();
}

void MenuItemSprite::setDisabledImage(Sprite* s) {
    replaceImage(disabled_, s);
    updateImagesVisibility();
}

// A missing image falls back to the normal one: a disabled item without a disabled image shows
// normal_, even if it is still selected, since showSelected needs enabled_ too.
void MenuItemSprite::updateImagesVisibility() {
    const bool showDisabled = !enabled_ && disabled_;
    const bool showSelected = enabled_ && selected_ && selectedImage_;
    if (normal_) normal_->setVisible(!showDisabled && !showSelected);
    if (selectedImage_) selectedImage_->setVisible(showSelected);
    if (disabled_) disabled_->setVisible(showDisabled);
}

void MenuItemSprite::selected() {
    // The base call goes first so that the visibility is worked out from the new state.
    MenuItem::selected();
    updateImagesVisibility();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    updateImagesVisibility();
}

void MenuItemSprite::setEnabled(bool e) {
    MenuItem::setEnabled(e);
    updateImagesVisibility();
}

void MenuItemSprite::setOpacity(uint8_t o) {
    Node::setOpacity(o);
    // Hidden sprites get the opacity too, so a later change of state shows the same one.
    for (Sprite* s : {normal_, selectedImage_, disabled_})
        if (s) s->setOpacity(o);
}

void MenuItemSprite::setColor(Color3B c) {
    Node::setColor(c);
    for (Sprite* s : {normal_, selectedImage_, disabled_})
        if (s) s->setColor(c);
}

}  // namespace eng
