// Bride 3's activity selection: the shared design with bride 3's row of its table.
#pragma once
#include "ActivitySelection.h"

class girl3_selection : public ActivitySelection {
public:
    static girl3_selection* create() { return createLayer<girl3_selection>(); }
    static eng::Scene* scene() { return sceneWith<girl3_selection>(); }
    girl3_selection() : ActivitySelection(kScreens[2]) {}
};
