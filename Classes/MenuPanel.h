// The menu that holds the swatches of the makeup and dress-up shelves: the engine's ordinary
// menu (press highlights the item under the finger, lifting on that item runs its callback)
// that takes part in touch handling without taking the touch away from anyone. It registers as
// a targeted handler at priority 0 that does not swallow, so the scene's own handlers still get
// every touch, including the ones that start on a swatch, and two panels under one finger both
// claim it. Engine menus (priority -128) under the same point see the touch first.
//
// A shelf usually gives each swatch layer a panel of its own with a single item, placed at the
// swatch's slot; disabling the panel (or hiding it) makes it ignore touches like any menu.
#pragma once
#include <initializer_list>
#include <span>

#include "scene/Menu.h"

class MenuPanel : public eng::Menu {
public:
    static constexpr int kHandlerPriority = 0;

    static MenuPanel* create();
    // The items up to the first null (a list written as item, item, ..., nullptr).
    static MenuPanel* create(std::initializer_list<eng::MenuItem*> items);
    static MenuPanel* createWithArray(std::span<eng::MenuItem* const> items);
    static MenuPanel* createWithItems(eng::MenuItem* first, std::initializer_list<eng::MenuItem*> rest);

    const char* engineClass() const override { return "MenuPanel"; }

protected:
    MenuPanel();
};
