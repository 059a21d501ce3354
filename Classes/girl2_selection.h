// Bride 2's activity selection: the shared design with bride 2's row of its table.
#pragma once
#include "ActivitySelection.h"

class girl2_selection : public ActivitySelection {
public:
    static girl2_selection* create() { return createLayer<girl2_selection>(); }
    static eng::Scene* scene() { return sceneWith<girl2_selection>(); }
    girl2_selection() : ActivitySelection(kScreens[1]) {}
};
