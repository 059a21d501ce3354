// A layer of menu items. It takes single touches as a swallowing targeted handler at
// priority -128, ahead of every layer. The tap rule: a touch is claimed only when the menu is
// waiting (no other finger on it), visible, enabled, every ancestor visible, and an enabled,
// visible item lies under the point. The item under the finger is highlighted and follows the
// finger; lifting over an item activates it, lifting elsewhere does nothing (an item that moved
// away from under a still finger does not run either).
#pragma once
#include <initializer_list>

#include "scene/Layer.h"
#include "scene/MenuItem.h"

namespace eng {

class Menu : public Layer {
public:
    static constexpr int kHandlerPriority = -128;

    static Menu* create();
    static Menu* create(std::initializer_list<MenuItem*> items);
    // Keeps the item's own z-order and tag.
    void addItem(MenuItem* item) { addChild(item); }

    void setEnabled(bool e) { enabled_ = e; }
    bool isEnabled() const { return enabled_; }
    // Lays the items out in a row centred on the menu's origin, `padding` apart.
    void alignItemsHorizontallyWithPadding(float padding);

    bool touchBegan(Touch* touch) override;
    void touchMoved(Touch* touch) override;
    void touchEnded(Touch* touch) override;
    void touchCancelled(Touch* touch) override;
    void onExit() override;
    const char* engineClass() const override { return "Menu"; }

protected:
    Menu();
    MenuItem* itemForTouch(Touch* touch);

    bool enabled_ = true, tracking_ = false;
    RefPtr<MenuItem> selectedItem_;  // kept even if the game removes it mid-press
};

}  // namespace eng
