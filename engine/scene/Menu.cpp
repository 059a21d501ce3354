#include "scene/Menu.h"

#include "director/Director.h"

namespace eng {

Menu::Menu() {
    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(kHandlerPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    const Size win = Director::getInstance()->getWinSize();
    setPosition(win.width / 2, win.height / 2);
}

Menu* Menu::create() { return autoreleased(new Menu()); }

Menu* Menu::create(std::initializer_list<MenuItem*> items) {
    Menu* m = create();
    for (MenuItem* i : items)
        if (i) m->addItem(i);
    return m;
}

namespace {

// A menu that is disabled, or hidden itself or through a parent, takes no touch.
bool takesTouches(Menu* m) {
    if (!m->isVisible() || !m->isEnabled()) return false;
    for (Node* p = m->getParent(); p; p = p->getParent())
        if (!p->isVisible()) return false;
    return true;
}

}  // namespace

MenuItem* Menu::itemForTouch(Touch* touch) {
    const Vec2 p = convertToNodeSpace(touch->getLocation());
    for (Node* child : sortedChildren()) {
        auto* item = dynamic_cast<MenuItem*>(child);
        if (item && item->isVisible() && item->isEnabled() && item->rect().containsPoint(p)) return item;
    }
    return nullptr;
}

bool Menu::touchBegan(Touch* touch) {
    if (tracking_ || !takesTouches(this)) return false;
    selectedItem_ = itemForTouch(touch);
    if (!selectedItem_) return false;
    selectedItem_->selected();
    tracking_ = true;
    return true;
}

void Menu::touchMoved(Touch* touch) {
    MenuItem* item = itemForTouch(touch);
    if (item == selectedItem_.get()) return;
    if (selectedItem_) selectedItem_->unselected();
    selectedItem_ = item;
    if (selectedItem_) selectedItem_->selected();
}

void Menu::touchEnded(Touch* touch) {
    tracking_ = false;
    RefPtr<MenuItem> item = selectedItem_;
    selectedItem_.reset();
    if (!item) return;
    item->unselected();
    // The item may have moved away under a finger that did not move (a shelf paged or parked
    // it), or another finger put its menu away meanwhile: only an item of a menu that still
    // takes touches, whose box still holds the lift point, runs.
    if (takesTouches(this) && itemForTouch(touch) == item.get()) item->activate();
}

void Menu::touchCancelled(Touch*) {
    tracking_ = false;
    if (selectedItem_) selectedItem_->unselected();
    selectedItem_.reset();
}

void Menu::onExit() {
    // A menu that leaves the scene mid-press forgets the press.
    if (selectedItem_) selectedItem_->unselected();
    selectedItem_.reset();
    tracking_ = false;
    Layer::onExit();
}

void Menu::alignItemsHorizontallyWithPadding(float padding) {
    float width = -padding;
    for (Node* c : getChildren()) width += c->getContentSize().width * c->getScaleX() + padding;
    float x = -width / 2;
    for (Node* c : getChildren()) {
        const float w = c->getContentSize().width * c->getScaleX();
        c->setPosition(x + w / 2, 0);
        x += w + padding;
    }
}

}  // namespace eng
