/*
 * Filters the touches that reach the engine's menu: each handler records the finger's x in the
 * parent's space, then hands the touch to the base class. A lift after a move is passed on as a
 * cancel, so the base class never gets the call that would activate the item.
 */
#include "QelScrollingMenu.h"

#include "SharedState.h"
#include "input/Touch.h"

using namespace eng;

QelScrollingMenu* QelScrollingMenu::createWithArray(const std::vector<MenuItem*>& items) {
    auto* menu = autoreleased(new QelScrollingMenu());
    for (MenuItem* item : items)
        if (item) menu->addItem(item);
    return menu;
}

Vec2 QelScrollingMenu::inParent(Touch* touch) const {
    return getParent() ? getParent()->convertToNodeSpace(touch->getLocation()) : touch->getLocation();
}

bool QelScrollingMenu::touchBegan(Touch* touch) {
    beginX_ = inParent(touch).x;
    // The shared flag is cleared even when the base menu refuses the touch. pressMoved_ is cleared
    // only for an accepted one, so a refused finger cannot erase the drag being followed.
    scroolTuch = 0;
    if (!Menu::touchBegan(touch)) return false;
    pressMoved_ = false;
    return true;
}

void QelScrollingMenu::touchMoved(Touch* touch) {
    lastMovedX_ = inParent(touch).x;
    scroolTuch = 1;
    pressMoved_ = true;
    Menu::touchMoved(touch);
}

void QelScrollingMenu::touchEnded(Touch* touch) {
    const Vec2 end = inParent(touch);
    endX_ = end.x;
    if (scroolTuch != 0 || pressMoved_) {
        Menu::touchCancelled(touch);  // the finger moved: back to waiting, nothing fires
        return;
    }
    scroolTuch = 1;
    getposX = end.x;
    getposY = end.y;
    Menu::touchEnded(touch);  // un-highlights and activates
}

void QelScrollingMenu::touchCancelled(Touch* touch) {
    endX_ = inParent(touch).x;
    Menu::touchCancelled(touch);
}

void QelScrollingMenu::forgetPress() {
    if (selectedItem_) selectedItem_->unselected();
    selectedItem_.reset();
    tracking_ = false;
}
