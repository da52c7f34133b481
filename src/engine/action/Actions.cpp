/*
 * Builds the ready-made actions out of a few timed classes. Change looks at the node on each start
 * and makes a step from what it finds, Tween repeats a fixed step, and Blink keeps the visibility
 * it has to restore. A builder picks one of them, directly or through instantly() and travel(),
 * and TimedAction then feeds the step its progress, ending at exactly 1. The steps reach the node
 * through getTarget(), so an action must be started before it is updated.
 */
#include "engine/action/Actions.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace engine {
namespace {

using Step = std::function<void(Node& node, float progress)>;

/// Looks at its node when it starts, and makes from what it finds the step that it repeats every frame.
class Change : public TimedAction {
public:
    using Plan = std::function<Step(const Node& atStart)>;

    Change(float duration, Plan plan) : TimedAction(duration), plan_(std::move(plan)) {}

    void start(Node* target) override {
        TimedAction::start(target);
        // Planned anew on every start, so a repeated action begins from where the node is by then.
        step_ = plan_(*target);
    }

    void update(float progress) override { step_(*getTarget(), progress); }

private:
    Plan plan_;
    Step step_;
};

/// Repeats a step that is the same on every run.
class Tween : public TimedAction {
public:
    Tween(float duration, Step step) : TimedAction(duration), step_(std::move(step)) {}

    void update(float progress) override { step_(*getTarget(), progress); }

private:
    Step step_;
};

class Blink : public TimedAction {
public:
    Blink(float duration, int times) : TimedAction(duration), times_(static_cast<float>(times)) {}

    void start(Node* target) override {
        TimedAction::start(target);
        wasVisible_ = target->isVisible();
    }

    void update(float progress) override {
        // Each blink is hidden for its first half and visible for its second: with 2 blinks,
        // progress 0.1 gives 0.2, hidden, and 0.4 gives 0.8, visible. The last update restores
        // what start() found.
        getTarget()->setVisible(progress == 1 ? wasVisible_ : std::fmod(progress * times_, 1.0f) > 0.5f);
    }

private:
    float times_;
    bool wasVisible_ = true;
};

Action* instantly(std::function<void(Node&)> effect) {
    // With a length of 0 there is a single update, so the effect happens once per run.
    return make<Tween>(0.0f, [effect = std::move(effect)](Node& node, float) { effect(node); });
}

/// Moves the node along `path(start, progress)`, shifted by however far something else has moved it since.
template <class Path>
Action* travel(float duration, Path path) {
    return make<Change>(duration, [path](const Node& atStart) -> Step {
        const Vec2 start = atStart.getPosition();
        // `left` is where this step last put the node, so any difference is someone else's move.
        // On the way from 0 to 100, a node left at 50 and pushed to 60 gets a shift of 10 and ends
        // at 110. This lets two moves run at once and add up.
        return [path, start, left = start, shift = Vec2{}](Node& node, float progress) mutable {
            shift += node.getPosition() - left;
            left = path(start, progress) + shift;
            node.setPosition(left);
        };
    });
}

/// Unlike `mix`, lands on the end exactly.
template <class T>
T approach(T from, T to, float progress) {
    return progress == 1 ? to : mix(from, to, progress);
}

std::uint8_t approachByte(std::uint8_t from, std::uint8_t to, float progress) {
    // An easing may overshoot, and casting a float outside the byte's range is undefined, hence
    // the clamp. The cast drops the fraction.
    return static_cast<std::uint8_t>(std::clamp(approach<float>(from, to, progress), 0.0f, 255.0f));
}

Vec2 hop(float height, int jumps, float progress) {
    // Each jump is a parabola that peaks at `height` halfway. With 2 jumps, progress 0.25 is the
    // top of the first, and progress 1 wraps to 0, back on the ground.
    const float inJump = std::fmod(progress * static_cast<float>(jumps), 1.0f);
    return {0, height * 4 * inJump * (1 - inJump)};
}

/// Where a turn from `from` ends that looks like `to` and is half a turn at most.
float nearestAngle(float from, float to) {
    // From 350 to 10 the difference is -340, so the end becomes 370 and the turn is 20 degrees
    // forward. One full turn is all that is added or taken, which is enough while the angles are
    // at most 540 apart.
    if (to - from > 180) return to - 360;
    if (to - from < -180) return to + 360;
    return to;
}

Step turn(Vec2 from, Vec2 to) {
    // The two skew angles are turned separately, so a node that starts out skewed is handled as
    // well.
    return [from, to](Node& node, float progress) {
        const Vec2 skew = approach(from, to, progress);
        node.setRotationSkew(skew.x, skew.y);
    };
}

}  // namespace

// The base class does nothing in update(), so only time passes.
Action* delay(float duration) { return make<TimedAction>(duration); }

Action* call(std::function<void()> callback) {
    return instantly([callback = std::move(callback)](Node&) {
        // An empty callback is allowed; calling it would throw.
        if (callback) callback();
    });
}

Action* after(float duration, std::function<void()> callback) {
    return sequence(delay(duration), call(std::move(callback)));
}

Action* tween(float duration, std::function<void(float)> step) {
    return make<Tween>(duration, [step = std::move(step)](Node&, float progress) { step(progress); });
}

Action* show() {
    return instantly([](Node& node) { node.setVisible(true); });
}

Action* hide() {
    return instantly([](Node& node) { node.setVisible(false); });
}

Action* place(Vec2 position) {
    return instantly([position](Node& node) { node.setPosition(position); });
}

Action* removeSelf(bool cleanUp) {
    return instantly([cleanUp](Node& node) { node.removeFromParent(cleanUp); });
}

Action* moveTo(float duration, Vec2 position) {
    // Aims at a fixed place, yet travel() still adds whatever other moves have contributed, so the
    // node can end beside it.
    return travel(duration, [position](Vec2 start, float t) { return approach(start, position, t); });
}

Action* moveBy(float duration, Vec2 offset) {
    return travel(duration, [offset](Vec2 start, float t) { return start + offset * t; });
}

Action* jumpTo(float duration, Vec2 position, float height, int jumps) {
    // The hop is 0 at the end, so it does not disturb the landing.
    return travel(duration, [=](Vec2 start, float t) { return approach(start, position, t) + hop(height, jumps, t); });
}

Action* jumpBy(float duration, Vec2 offset, float height, int jumps) {
    return travel(duration, [=](Vec2 start, float t) { return start + offset * t + hop(height, jumps, t); });
}

Action* bezierTo(float duration, Vec2 firstControl, Vec2 secondControl, Vec2 end) {
    return travel(duration,
                  [=](Vec2 start, float t) { return cubicBezier(start, firstControl, secondControl, end, t); });
}

Action* scaleTo(float duration, float scale) { return scaleTo(duration, scale, scale); }

Action* scaleTo(float duration, float x, float y) {
    return make<Change>(duration, [to = Vec2{x, y}](const Node& atStart) -> Step {
        return [to, from = Vec2{atStart.getScaleX(), atStart.getScaleY()}](Node& node, float progress) {
            const Vec2 scale = approach(from, to, progress);
            node.setScale(scale.x, scale.y);
        };
    });
}

Action* rotateTo(float duration, float degrees) {
    return make<Change>(duration, [degrees](const Node& atStart) {
        // Whole turns are dropped first: a node at 730 starts from 10, which looks the same, and
        // going to 90 turns it by 80.
        const Vec2 from{std::fmod(atStart.getRotationSkewX(), 360.0f), std::fmod(atStart.getRotationSkewY(), 360.0f)};
        return turn(from, {nearestAngle(from.x, degrees), nearestAngle(from.y, degrees)});
    });
}

Action* rotateBy(float duration, float degrees) {
    return make<Change>(duration, [degrees](const Node& atStart) {
        const Vec2 from{atStart.getRotationSkewX(), atStart.getRotationSkewY()};
        // Nothing is shortened here, so 720 degrees really makes two turns.
        return turn(from, from + Vec2{degrees, degrees});
    });
}

Action* fadeTo(float duration, std::uint8_t opacity) {
    return make<Change>(duration, [opacity](const Node& atStart) -> Step {
        // The opacity is captured at the start, since reading it anew each frame would compound
        // the change.
        return [opacity, from = atStart.getOpacity()](Node& node, float progress) {
            node.setOpacity(approachByte(from, opacity, progress));
        };
    });
}

Action* fadeIn(float duration) { return fadeTo(duration, kOpaque); }

// The node ends fully transparent, but its visible flag is not touched.
Action* fadeOut(float duration) { return fadeTo(duration, 0); }

Action* tintTo(float duration, Color3 color) {
    return make<Change>(duration, [to = color](const Node& atStart) -> Step {
        return [to, from = atStart.getColor()](Node& node, float t) {
            node.setColor(
                {approachByte(from.r, to.r, t), approachByte(from.g, to.g, t), approachByte(from.b, to.b, t)});
        };
    });
}

Action* blink(float duration, int times) { return make<Blink>(duration, times); }

}  // namespace engine
