#pragma once

#include <vector>

#include "scenes/common/DressDesign.h"

class Driver;

/// Plays the dress designer by touches alone, from the moment its screen is on show. She buys the colours she needs.
/// Each operation answers whether it could be done.
class DesignerPlayer {
public:
    explicit DesignerPlayer(Driver& game) : game_(game) {}

    /// Measures the bride, builds the design of these three codes and presses "next".
    bool make(const std::vector<int>& design);

    bool waitForRuler();
    /// Carries the ruler to the bride, and waits until it is ready again.
    bool measureOnce();
    bool skipMeasuring();
    bool open(DressDesign::Part part);
    /// Picks a part's style and then its colour.
    bool choose(DressDesign::Part part, int code);

private:
    bool waitFor(const char* name);

    Driver& game_;
};
