#pragma once

#include "framework/DQScrollLayer.h"

/// A scroll list whose items run from top to bottom.
class DQVScrollLayer : public DQScrollLayer {
public:
    static DQVScrollLayer* create();
    DQVScrollLayer();

    bool isHScrollbox() const override { return false; }
    float getItemScrollPosition(int index) const override;
};
