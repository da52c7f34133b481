#pragma once

#include <functional>

#include "engine/core/Object.h"

/// The scheduler target for work that belongs to no node, and so outlives every scene.
class DQUtilsTimer : public engine::Object {
public:
    /// Made on first use and never destroyed.
    static DQUtilsTimer* instance();

    /// Runs `callback` once, `delay` seconds from now; with no delay on the next frame, never inside this call.
    static void delayExecute(float delay, std::function<void(float)> callback);
    void execute(float delay, std::function<void(float)> callback);

    /// Arranges one onTimer() on the next frame, however often it is called until then.
    void start();
    /// Hands the platform's pending result to the pending callback.
    void onTimer(float elapsed);

private:
    DQUtilsTimer() = default;
};
