#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/action/Action.h"
#include "engine/action/Easing.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

/// The builders of actions. Lengths are in seconds and angles in degrees, clockwise. They nest, so that an animation
/// reads as what the player sees:
///
///     star->runAction(sequence(delay(0.5f), backOut(scaleTo(0.3f, 1)), call([this] { chime(); })));
namespace engine {

// Putting actions together. Null steps are left out.

/// One after the other, without losing time in between. When a step stops the sequence, the steps directly after it
/// that take no time still happen: they belong to the same moment.
Action* sequence(const std::vector<Action*>& steps);
template <class... Steps>
Action* sequence(Action* first, Steps... rest) {
    return sequence(std::vector<Action*>{first, rest...});
}

/// Side by side, until the longest has finished.
Action* spawn(const std::vector<Action*>& parts);
template <class... Parts>
Action* spawn(Action* first, Parts... rest) {
    return spawn(std::vector<Action*>{first, rest...});
}

Action* repeat(Action* action, int times);
/// An action that takes no time is repeated once a frame.
Action* repeatForever(Action* action);
/// Gives the action a tag to stop it by, and answers it.
Action* tagged(int tag, Action* action);

// Waiting and calling.

Action* delay(float duration);
/// The callback may be empty.
Action* call(std::function<void()> callback);
/// A delay and then a call.
Action* after(float duration, std::function<void()> callback);
/// Calls `step` with the progress from 0 to 1 in every frame.
Action* tween(float duration, std::function<void(float progress)> step);

// Taking no time.

Action* show();
Action* hide();
Action* place(Vec2 position);
Action* removeSelf(bool cleanUp = true);

// Moving. Moves add up with each other and with whatever else moves the node meanwhile, such as a finger.

Action* moveTo(float duration, Vec2 position);
Action* moveBy(float duration, Vec2 offset);
Action* jumpTo(float duration, Vec2 position, float height, int jumps);
Action* jumpBy(float duration, Vec2 offset, float height, int jumps);
/// Along a cubic curve; all three points are in the parent's space.
Action* bezierTo(float duration, Vec2 firstControl, Vec2 secondControl, Vec2 end);

// Changing the look. Of two that change the same thing, the later one wins.

Action* scaleTo(float duration, float scale);
Action* scaleTo(float duration, float x, float y);
/// Turns the short way round.
Action* rotateTo(float duration, float degrees);
/// Turns by exactly this much, whole turns included.
Action* rotateBy(float duration, float degrees);
Action* fadeTo(float duration, std::uint8_t opacity);
Action* fadeIn(float duration);
Action* fadeOut(float duration);
Action* tintTo(float duration, Color3 color);
/// Each blink is hidden for its first half. The node ends as visible as it began.
Action* blink(float duration, int times);

// Easing.

Action* eased(Action* action, std::function<float(float progress)> bend);
Action* eased(Action* action, Curve curve, Ease side);
Action* sineIn(Action* action);
Action* sineOut(Action* action);
Action* sineInOut(Action* action);
Action* backIn(Action* action);
Action* backOut(Action* action);
Action* easeIn(Action* action, float rate);
Action* easeOut(Action* action, float rate);
Action* easeInOut(Action* action, float rate);

}  // namespace engine
