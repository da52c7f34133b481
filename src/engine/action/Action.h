#pragma once

#include "engine/core/Object.h"

namespace engine {

class Node;

/// Something that happens to a node over time. The builders in Actions.h make the usual ones. An action serves one
/// node at a time and can be run again from its start.
class Action : public Object {
public:
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    /// The node it was last started on.
    Node* getTarget() const { return target_; }

    /// In seconds. It may change when the action is started.
    virtual float getDuration() const = 0;
    /// Begins, or begins again, on a node. An override calls the base.
    virtual void start(Node* target);
    /// Moves on by `dt` seconds, and answers what is left of them when that finishes the action.
    virtual double advance(double dt) = 0;
    /// Shows the state at a fraction of the way; an easing may pass a little less than 0 or more than 1.
    virtual void update(float /*progress*/) {}
    /// Asked after every advance.
    virtual bool isDone() const = 0;
    /// Called when the action has finished or is cut short. An override calls the base.
    virtual void stop() { stopped_ = true; }

protected:
    bool isStopped() const { return stopped_; }
    /// Counts the starts. An action that calls out compares it afterwards, to notice that it was started anew.
    unsigned getRun() const { return run_; }

private:
    Node* target_ = nullptr;
    int tag_ = -1;
    unsigned run_ = 0;
    bool stopped_ = false;
};

/// An action of a known length, which only has to say in `update` what it looks like on the way. The last update is
/// always at exactly 1, also when the length is 0. A negative length counts as 0.
class TimedAction : public Action {
public:
    explicit TimedAction(float duration) { setDuration(duration); }

    void setDuration(float duration) { duration_ = duration > 0 ? duration : 0; }
    float getDuration() const override { return duration_; }
    void start(Node* target) override;
    double advance(double dt) override;
    bool isDone() const override { return done_; }

private:
    double elapsed_ = 0;
    float duration_ = 0;
    bool done_ = false;
};

/// An action that takes no time: `update` is called once.
class InstantAction : public TimedAction {
public:
    InstantAction() : TimedAction(0) {}
};

/// Frame times never add up exactly, so a moment this close counts as reached.
inline constexpr double kTimeTolerance = 1e-4;

}  // namespace engine
