/*
 * Builds actions out of other actions. Time comes in through advance, is passed down to the
 * children, and what they leave unused is answered, so that a parent can give it to its next step.
 * Under an easing, progress comes in through update instead: Composite turns it back into seconds,
 * while Spawn hands it on as progress. A child may reach back into its parent, so the loops
 * compare the run number before and after it has run.
 */
#include <algorithm>
#include <limits>
#include <utility>

#include "engine/action/Actions.h"

namespace engine {
namespace {

using ActionList = std::vector<Ref<Action>>;

ActionList withoutNulls(const std::vector<Action*>& actions) {
    ActionList list(actions.begin(), actions.end());
    std::erase(list, nullptr);
    return list;
}

/// An action made of others. It only runs forwards, so under an easing it waits while the progress falls back.
class Composite : public Action {
public:
    void start(Node* target) override {
        Action::start(target);
        shownProgress_ = 0;
    }

    // Only new ground counts: over 2 seconds, a progress of 0.6, 0.5 and then 0.8 advances by 1.2,
    // 0 and 0.4 seconds. Even an advance by 0 lets steps run that take no time.
    void update(float progress) override {
        const float gained = std::max(progress - shownProgress_, 0.0f);
        shownProgress_ += gained;
        if (!isDone()) advance(gained * getDuration());
    }

private:
    float shownProgress_ = 0;
};

class Sequence : public Composite {
public:
    explicit Sequence(ActionList steps) : steps_(std::move(steps)) {}

    float getDuration() const override {
        float total = 0;
        for (const Action* step : steps_) total += step->getDuration();
        return total;
    }

    void start(Node* target) override {
        Composite::start(target);
        current_ = 0;
        stepIsStarted_ = false;
    }

    // With steps of 0.5 and 0.3 seconds, a first frame of 0.6 ends the first, and the 0.1 left
    // over goes to the second in the same call. An empty sequence answers all of dt.
    double advance(double dt) override {
        const unsigned run = getRun();
        for (; !isDone(); ++current_) {
            Action* step = steps_[current_];
            if (isStopped() && step->getDuration() > 0) return 0;
            if (!std::exchange(stepIsStarted_, true)) step->start(getTarget());

            dt = step->advance(dt);
            // A changed run number means that current_ and stepIsStarted_ belong to another run,
            // so they are left alone.
            if (run != getRun() || !step->isDone()) return 0;
            stopStep();
        }
        return dt;
    }

    bool isDone() const override { return current_ >= steps_.size(); }

    void stop() override {
        Composite::stop();
        stopStep();
    }

private:
    // The flag is cleared before the step is stopped, so a nested call does nothing. It is never
    // set once current_ is past the last step, which keeps the index in range.
    void stopStep() {
        if (std::exchange(stepIsStarted_, false)) steps_[current_]->stop();
    }

    ActionList steps_;
    std::size_t current_ = 0;
    bool stepIsStarted_ = false;
};

class Spawn : public Action {
public:
    explicit Spawn(ActionList parts) : parts_(std::move(parts)) {}

    float getDuration() const override {
        float longest = 0;
        for (const Action* part : parts_) longest = std::max(longest, part->getDuration());
        return longest;
    }

    void start(Node* target) override {
        Action::start(target);
        for (Action* part : parts_) part->start(target);
    }

    // The part that ends last decides what is left: parts of 0.2 and 0.5 seconds leave 0.4 and 0.1
    // of a first frame of 0.6, and 0.1 is answered.
    double advance(double dt) override {
        double left = dt;
        forEachUnfinished([&](Action& part) { left = std::min(left, part.advance(dt)); });
        return isDone() ? left : 0;
    }

    /// Under an easing the longest parts overshoot with it, and the shorter ones stop at their end.
    void update(float progress) override {
        const float whole = getDuration();
        forEachUnfinished([&](Action& part) {
            const float length = part.getDuration();
            // Without a length there is nothing to divide by. Otherwise progress is stretched to
            // the part: at 0.3 of 1 second, a part of 0.5 seconds stands at 0.6.
            if (length == 0)
                part.advance(0);
            else
                part.update(length == whole ? progress : std::min(progress * whole / length, 1.0f));
        });
    }

    bool isDone() const override {
        return std::ranges::all_of(parts_, [](const Action* part) { return part->isDone(); });
    }

    void stop() override {
        Action::stop();
        for (Action* part : parts_)
            if (!part->isDone()) part->stop();
    }

private:
    // Stops a part as soon as it is done, so Spawn::stop only has to reach the unfinished ones.
    // Once the spawn is stopped, only parts that take no time still get their turn.
    template <class Step>
    void forEachUnfinished(Step step) {
        const unsigned run = getRun();
        for (Action* part : parts_) {
            if (part->isDone() || (isStopped() && part->getDuration() > 0)) continue;
            step(*part);
            if (run != getRun()) return;
            if (part->isDone()) part->stop();
        }
    }

    ActionList parts_;
};

class Repeat : public Composite {
public:
    // roundsLeft_ keeps this value in an endless repeat: it is not counted down, so it never
    // reaches 0.
    static constexpr int kForever = -1;

    Repeat(Action* action, int times) : action_(action), times_(times) {}

    float getDuration() const override {
        if (times_ == kForever) return std::numeric_limits<float>::infinity();
        return action_->getDuration() * static_cast<float>(times_);
    }

    void start(Node* target) override {
        Composite::start(target);
        roundsLeft_ = times_;
        if (!isDone()) action_->start(target);
    }

    double advance(double dt) override {
        const unsigned run = getRun();
        while (!isDone()) {
            dt = action_->advance(dt);
            if (run != getRun() || isStopped() || !action_->isDone()) return 0;
            action_->stop();
            // Leaving before the next start means that a finished repeat has no started action
            // behind it, and stop can skip it.
            if (times_ != kForever && --roundsLeft_ == 0) break;

            action_->start(getTarget());
            // An endless repeat of something this short would use up no time and never leave the
            // loop.
            if (times_ == kForever && action_->getDuration() <= kTimeTolerance) return 0;
        }
        return dt;
    }

    bool isDone() const override { return roundsLeft_ == 0; }

    void stop() override {
        Composite::stop();
        if (!isDone()) action_->stop();
    }

private:
    Ref<Action> action_;
    int times_;
    int roundsLeft_ = 0;
};

class Eased : public TimedAction {
public:
    Eased(Action* action, std::function<float(float)> bend)
        : TimedAction(action->getDuration()), action_(action), bend_(std::move(bend)) {}

    void start(Node* target) override {
        TimedAction::start(target);
        action_->start(target);
        // Starting can change a duration, as it does here when one eased action holds another, so
        // it is read again.
        setDuration(action_->getDuration());
    }

    // The end is passed on as exactly 1, whatever the bend would answer there.
    void update(float progress) override { action_->update(progress == 1 ? 1 : bend_(progress)); }

    void stop() override {
        TimedAction::stop();
        action_->stop();
    }

private:
    Ref<Action> action_;
    std::function<float(float)> bend_;
};

Action* easedByRate(Action* action, Ease side, float rate) {
    return eased(action, [=](float progress) { return easeByRate(side, progress, rate); });
}

}  // namespace

Action* sequence(const std::vector<Action*>& steps) { return make<Sequence>(withoutNulls(steps)); }

Action* spawn(const std::vector<Action*>& parts) { return make<Spawn>(withoutNulls(parts)); }

// Negative counts become 0, because -1 would be taken for kForever.
Action* repeat(Action* action, int times) { return action ? make<Repeat>(action, std::max(times, 0)) : nullptr; }

Action* repeatForever(Action* action) { return action ? make<Repeat>(action, Repeat::kForever) : nullptr; }

Action* tagged(int tag, Action* action) {
    if (action) action->setTag(tag);
    return action;
}

Action* eased(Action* action, std::function<float(float)> bend) {
    return action ? make<Eased>(action, std::move(bend)) : nullptr;
}

Action* eased(Action* action, Curve curve, Ease side) {
    return eased(action, [=](float progress) { return ease(curve, side, progress); });
}

Action* sineIn(Action* action) { return eased(action, Curve::Sine, Ease::In); }
Action* sineOut(Action* action) { return eased(action, Curve::Sine, Ease::Out); }
Action* sineInOut(Action* action) { return eased(action, Curve::Sine, Ease::InOut); }
Action* backIn(Action* action) { return eased(action, Curve::Back, Ease::In); }
Action* backOut(Action* action) { return eased(action, Curve::Back, Ease::Out); }
Action* easeIn(Action* action, float rate) { return easedByRate(action, Ease::In, rate); }
Action* easeOut(Action* action, float rate) { return easedByRate(action, Ease::Out, rate); }
Action* easeInOut(Action* action, float rate) { return easedByRate(action, Ease::InOut, rate); }

}  // namespace engine
