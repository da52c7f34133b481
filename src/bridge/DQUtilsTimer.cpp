/*
 * Puts callbacks on the director's scheduler under one lasting target. Delayed calls each get a
 * key of their own, while the platform's result goes through the shared `bridgeState`, which has
 * to be filled before onTimer() runs.
 */
#include "bridge/DQUtilsTimer.h"

#include <utility>

#include "bridge/BridgeState.h"
#include "engine/action/Scheduler.h"
#include "engine/scene/Director.h"

using namespace engine;

DQUtilsTimer* DQUtilsTimer::instance() {
    static DQUtilsTimer* const timer = new DQUtilsTimer;
    return timer;
}

void DQUtilsTimer::delayExecute(float delay, std::function<void(float)> callback) {
    instance()->execute(delay, std::move(callback));
}

void DQUtilsTimer::execute(float delay, std::function<void(float)> callback) {
    static int count = 0;
    // The counter keeps delayed calls apart; start() uses a fixed key instead, so that its calls
    // fall together.
    Director::instance().scheduler().scheduleOnce(this, DQUtils::stringAddInt("_utilsTimer", ++count, 1), delay,
                                                  std::move(callback));
}

void DQUtilsTimer::start() {
    Director::instance().scheduler().scheduleOnce(this, "onTimer", 0, [this](float elapsed) { onTimer(elapsed); });
}

void DQUtilsTimer::onTimer(float /*elapsed*/) {
    // Copies, because the callback may make another callback call and so replace itself.
    const DQUtils::ActionCallback callback = bridgeState.pendingCallback;
    // Taking the text out leaves none behind for a later report, and the local copy keeps the
    // pointer valid during the callback.
    const std::string text = std::exchange(bridgeState.pendingText, {});
    if (callback) callback(bridgeState.pendingResult, text.c_str());
}
