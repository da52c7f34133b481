/*
 * Times each step of the game as a frame and, before every sixth, one full-window picture drawn by
 * a RawBatch. startTiming() has to come first, because it makes that batch. Frames and layers pile
 * up in milliseconds until takeRecording() empties both lists and turns each frame's cost into a
 * multiple of the layers timed around it.
 */
#include "TimedDriver.h"

#include <algorithm>
#include <ctime>
#include <span>
#include <utility>

#include "Figures.h"
#include "RawBatch.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "host/Game.h"

using namespace engine;

namespace {

using Cost = TimedDriver::Cost;

constexpr size_t kFramesPerLayer = 6;
/// A frame is measured against the median of the layers this near to it.
constexpr size_t kLayersEitherSide = 15;

// The wall time comes from millisecondsToDraw() and the processor time from std::clock() around
// it. A clock difference of 12,000 at 1,000,000 ticks per second is 12 ms.
Cost costOf(const std::function<void()>& work) {
    const std::clock_t start = std::clock();
    const double wall = millisecondsToDraw(work);
    return {wall, 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC};
}

// The two medians are found separately, so the pair need not belong to any single measurement.
Cost medianOf(std::span<const Cost> costs) {
    std::vector<double> wall, cpu;
    for (const Cost& cost : costs) {
        wall.push_back(cost.wall);
        cpu.push_back(cost.cpu);
    }
    return {percentile(wall, 0.5), percentile(cpu, 0.5)};
}

Size windowSize() { return Director::instance().view().getFrameSize(); }

bool isBetweenScreens() { return currentGameScene() == 0; }

}  // namespace

// Constructor and destructor are defined here because the unique_ptr needs the complete RawBatch,
// which the header only declares.
TimedDriver::TimedDriver() = default;

TimedDriver::~TimedDriver() = default;

void TimedDriver::startTiming() {
    const Size size = windowSize();
    layer_ = std::make_unique<RawBatch>(
        *RawBatch::makePicture(static_cast<int>(size.width), static_cast<int>(size.height)), size);
    timeLayer();  // The first has its shader compiled.
    Director::instance().renderer().setScreenRasterising(true);
}

Cost TimedDriver::timeLayer() {
    layer_->add(windowSize().middle(), 0);
    return costOf([this] { layer_->draw(); });
}

void TimedDriver::stepAfter(const std::function<void()>& input) {
    // Layer k is timed just before frame 6k, which is what lets takeRecording() find the layers
    // near a frame by division.
    if (frames_.size() % kFramesPerLayer == 0) layers_.push_back(timeLayer());

    // Both states are read before and after the step, so the frame in which a touch or a screen
    // change begins or ends counts too.
    const bool wasTouched = isDown(), wasBetweenScreens = isBetweenScreens();
    // In a window, only the loading screen waits for pictures that are decoded in the background.
    if (!wasBetweenScreens) Director::instance().waitForLoaders();
    const Cost cost = costOf([&] { Driver::stepAfter(input); });
    frames_.push_back({cost, wasTouched || isDown(), wasBetweenScreens || isBetweenScreens()});
}

TimedDriver::Recording TimedDriver::takeRecording() {
    takeEvents();  // They would count as the game's memory.
    // Both lists must be emptied together: the next frame is then number 0 again and gets a layer
    // of its own.
    const std::vector<Cost> layers = std::exchange(layers_, {});
    Recording recording{std::exchange(frames_, {}), medianOf(layers)};
    for (size_t index = 0; index < recording.frames.size(); ++index) {
        const size_t nearest = index / kFramesPerLayer;
        // Subtracting the smaller of the two keeps the unsigned value from wrapping. With 100
        // layers, frame 200 has nearest 33 and uses layers 18 to 48; frame 12 has nearest 2 and
        // uses 0 to 17.
        const size_t first = nearest - std::min(nearest, kLayersEitherSide);
        const size_t end = std::min(nearest + kLayersEitherSide + 1, layers.size());
        const Cost layer = medianOf(std::span(layers).subspan(first, end - first));
        Cost& cost = recording.frames[index].cost;
        cost = {cost.wall / layer.wall, cost.cpu / layer.cpu};
    }
    return recording;
}
