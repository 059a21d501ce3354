// Bride 1's activity selection: the shared design with bride 1's row of its table.
#pragma once
#include "ActivitySelection.h"

class girl1_selection : public ActivitySelection {
public:
    static girl1_selection* create() { return createLayer<girl1_selection>(); }
    static eng::Scene* scene() { return sceneWith<girl1_selection>(); }
    girl1_selection() : ActivitySelection(kScreens[0]) {}
};
