/*
 * Builds menus that listen at their own touch priority and let touches through; the list factories
 * all end in createWithArray, which adds items in order.
 */
#include "MenuPanel.h"

#include <vector>

using namespace eng;

MenuPanel::MenuPanel() {
    setTouchPriority(kHandlerPriority);
    setSwallowsTouches(false);
}

MenuPanel* MenuPanel::create() { return autoreleased(new MenuPanel()); }

MenuPanel* MenuPanel::createWithArray(std::span<MenuItem* const> items) {
    MenuPanel* panel = create();
    for (MenuItem* item : items) {
        if (!item) break;
        panel->addItem(item);
    }
    return panel;
}

MenuPanel* MenuPanel::create(std::initializer_list<MenuItem*> items) {
    return createWithArray(std::span<MenuItem* const>(items.begin(), items.size()));
}

MenuPanel* MenuPanel::createWithItems(MenuItem* first, std::initializer_list<MenuItem*> rest) {
    std::vector<MenuItem*> items{first};
    // With a null first item the rest is dropped, so the panel comes out empty.
    if (first) items.insert(items.end(), rest.begin(), rest.end());
    return createWithArray(items);
}
