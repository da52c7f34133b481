#pragma once

#include <memory>
#include <vector>

#include "host/headless/Driver.h"

class RawBatch;

/// A driver that draws every frame to the end and times it, with its touches but without the player's own thinking.
/// Every few frames it also times one "layer", the unit of the figures, so that other load weighs on both alike.
class TimedDriver : public Driver {
public:
    /// In milliseconds, or in layers.
    struct Cost {
        double wall = 0;
        double cpu = 0;  ///< Of all threads together, which other load hardly changes.
    };

    struct Frame {
        Cost cost;
        bool isTouched = false;
        /// Between the removal of one screen and the first showing of the next, both included.
        bool isLoading = false;
    };

    /// The frames of some stretch of play, in layers, and what a layer took meanwhile, in milliseconds.
    struct Recording {
        std::vector<Frame> frames;
        Cost layer;
    };

    TimedDriver();
    ~TimedDriver() override;

    /// Call it once the game has started.
    void startTiming();
    /// What was timed since the last call.
    Recording takeRecording();

protected:
    void stepAfter(const std::function<void()>& input) override;

private:
    Cost timeLayer();

    std::unique_ptr<RawBatch> layer_;
    std::vector<Frame> frames_;
    std::vector<Cost> layers_;
};
