#pragma once

#include "framework/DQScrollLayer.h"

/// A scroll list whose items run from left to right.
class DQHScrollLayer : public DQScrollLayer {
public:
    static DQHScrollLayer* create();

    bool isHScrollbox() const override { return true; }
    float getItemScrollPosition(int index) const override;
};
