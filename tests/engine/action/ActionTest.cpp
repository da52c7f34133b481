/*
 * Runs actions and timers on nodes for exact stretches of game time, then checks positions, scales
 * and the order of callbacks. The callbacks append words to a shared list, so one comparison shows
 * both what ran and when. Many cases rest on frames of a sixtieth of a second, and on what may
 * still happen within a single frame. The easing curves are checked on their own against known
 * values.
 */
#include "engine/action/Actions.h"
#include "engine/action/Scheduler.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class Actions : public EngineTest {
protected:
    std::function<void()> says(const char* word) {
        return [this, word] { said.emplace_back(word); };
    }

    Node* node = add(Node::create());
    std::vector<std::string> said;
};

TEST_F(Actions, WaitForTheSceneAndSurviveAMoveWithoutCleanup) {
    // The Ref keeps the walker alive while it has no parent. Its action stands still until the
    // node is in the scene, and being invisible does not hold it up.
    const Ref<Node> walker = Node::create();
    walker->setVisible(false);
    walker->runAction(moveBy(1, {60, 0}));
    game.wait(1);
    EXPECT_EQ(walker->getPositionX(), 0);

    add(walker.get());
    game.wait(0.25);
    // Removal without cleanup keeps the action where it was: 0.25 seconds before and 0.25 after
    // make half of the 60 points.
    walker->removeFromParent(false);
    game.wait(1);
    node->addChild(walker);
    game.wait(0.25);
    EXPECT_THAT(walker->getPosition(), IsAt({30, 0}));

    // With cleanup, the actions of the children end too, here those of the walker.
    node->removeFromParent();
    EXPECT_EQ(walker->getRunningActionCount(), 0);
}

TEST_F(Actions, AndTimersDueTogetherFireInTheOrderTheyWereStarted) {
    Node* other = add(Node::create());
    // The pieces add up to 2 seconds, and their rounding must not move the end to another frame
    // than that of a plain delay of 2.
    other->runAction(sequence(delay(0.3f), delay(0.7f), delay(1), call(says("other"))));
    director().scheduler().scheduleOnce(this, "timer", 2, [&](float) { says("timer")(); });
    node->runAction(after(2, says("node")));
    game.wait(1);
    other->runAction(after(1, says("late")));

    // After 60 frames, 59 more stop one short of 2 seconds; the step that follows is the one on
    // which all four are due.
    game.wait(59 / 60.0);
    EXPECT_THAT(said, ElementsAre());
    game.step();
    EXPECT_THAT(said, ElementsAre("other", "timer", "node", "late"));
}

TEST_F(Actions, StoppingByTagStopsOnlyTheOldest) {
    node->runAction(tagged(7, after(1, says("old"))));
    node->runAction(tagged(7, after(1, says("new"))));
    node->stopActionByTag(7);
    game.wait(1);
    EXPECT_THAT(said, ElementsAre("new"));
}

TEST_F(Actions, WithoutLengthReachTheirTargetAndNeverSpin) {
    // Zero and negative lengths count as no time, and an empty callback is passed over, so the
    // whole chain ends in one step.
    node->runAction(sequence(moveTo(0, {5, 6}), delay(-1), backOut(scaleTo(-2, 3)), call({}), rotateBy(0, 720)));
    // A round without length would repeat forever within a step, so each step runs one round only.
    node->runAction(repeatForever(sequence(delay(0), call(says("again")))));
    game.step();
    EXPECT_EQ(node->getPosition(), Vec2(5, 6));
    EXPECT_EQ(node->getScale(), 3);
    EXPECT_EQ(node->getRotation(), 720);
    EXPECT_THAT(said, ElementsAre("again"));
}

TEST_F(Actions, ASequenceAsksAStepItsLengthAfterStartingIt) {
    struct Lengthening : TimedAction {
        Lengthening() : TimedAction(0) {}
        void start(Node* target) override {
            // Each start adds a second, so the rounds last 1, 2 and 3 seconds and end at 1, 3 and
            // 6. A length read before the start would be a second short.
            setDuration(getDuration() + 1);
            TimedAction::start(target);
        }
    };
    node->runAction(repeat(sequence(make<Lengthening>(), call(says("round"))), 3));
    for (const auto& [seconds, rounds] : {std::pair{1.0, 1}, {1.9, 1}, {0.1, 2}, {3.0, 3}, {9.0, 3}}) {
        game.wait(seconds);
        EXPECT_EQ(said.size(), rounds);
    }
}

TEST_F(Actions, ACallbackMayStopRestartOrRemoveWhatRunsIt) {
    const auto stopAll = [this] { node->stopAllActions(); };
    // What is due at the same moment still runs after stopAll; the step that lies 0.1 seconds
    // ahead does not.
    node->runAction(repeatForever(sequence(call(stopAll), call(says("same moment")), after(0.1f, says("never")))));
    game.wait(1);

    Action* again = nullptr;
    // The callback captures the variable by reference, as it is assigned only afterwards.
    // Restarting the action from within drops the rest of the old run, so "never" is not said.
    again = sequence(delay(1), call(says("round")), call([&] { node->runAction(again); }), call(says("never")));
    node->runAction(again);
    game.wait(2);
    EXPECT_THAT(said, ElementsAre("same moment", "round", "round"));

    const int nodes = Node::liveCount();
    node->schedule("leave", 0, [this](float) { node->removeFromParent(); });
    add(Node::create())->runAction(spawn(moveBy(1, {9, 9}), removeSelf()));
    game.wait(0.1);
    // The added node comes and goes after the count was taken, so only the loss of node shows.
    EXPECT_EQ(Node::liveCount(), nodes - 1);
}

TEST_F(Actions, MovesAddUpAndTheLaterScaleWins) {
    node->runAction(moveTo(1, {100, 0}));
    node->runAction(jumpBy(1, {}, 30, 1));
    node->runAction(scaleTo(1, 5));
    node->runAction(scaleTo(1, 3));
    game.wait(0.5);
    EXPECT_THAT(node->getPosition(), IsAt({50, 30}));
    // Each move adds its own share to the position, so a shift from 50 to 57 in between survives
    // and the end is 107. Scales are set outright, and the later action wins.
    node->setPositionX(57);
    game.wait(0.5);
    EXPECT_THAT(node->getPosition(), IsAt({107, 0}));
    EXPECT_EQ(node->getScale(), 3);
}

TEST_F(Actions, RotateToTakesTheShortWay) {
    // 710 degrees is the same as 350. From there to 10 is 20 degrees forward and 340 back, so half
    // way is 360.
    node->setRotation(360 + 350);
    node->runAction(rotateTo(1, 10));
    game.wait(0.5);
    EXPECT_NEAR(node->getRotation(), 360, 0.01);
}

TEST_F(Actions, AnEasingBendsWholeGroups) {
    node->runAction(backOut(spawn(moveTo(1, {100, 0}), fadeOut(1), call(says("once")))));
    node->runAction(sineIn(sequence(scaleTo(0.5f, 2), call(says("middle")), scaleTo(0.5f, 4))));
    // At 0.6 the back curve is at about 1.099, past its goal, so x is 109.9 while opacity stops at
    // 0. The sine curve is only at 0.41, before the middle of its sequence.
    game.wait(0.6);
    EXPECT_NEAR(node->getPositionX(), 109.9, 0.1);
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_THAT(said, ElementsAre("once"));
    game.wait(0.4);
    EXPECT_EQ(node->getPositionX(), 100);
    EXPECT_EQ(node->getScale(), 4);
    EXPECT_THAT(said, ElementsAre("once", "middle"));
}

TEST_F(Actions, PausingHoldsOneNodeAndWhatItIsGivenMeanwhile) {
    Node* child = Node::create();
    node->addChild(child);
    node->pause();
    // Given while the node is paused, this action starts counting only on resume; the child is not
    // paused with its parent.
    node->runAction(after(1, says("parent")));
    child->runAction(after(1, says("child")));
    game.wait(1);
    EXPECT_THAT(said, ElementsAre("child"));
    node->resume();
    game.wait(1);
    EXPECT_THAT(said, ElementsAre("child", "parent"));
}

TEST_F(Actions, ATimerIsNotDoubledAndMayRenewOrEndItself) {
    Scheduler& scheduler = director().scheduler();
    std::vector<float> times;
    const Scheduler::Callback tick = [&](float dt) {
        times.push_back(dt);
        if (times.size() == 3) scheduler.unschedule(this, "tick");
    };
    scheduler.schedule(this, "tick", 0.1f, tick, 0.5f);
    // The same target and key again must not add a second timer, or the times below would come in
    // pairs.
    scheduler.schedule(this, "tick", 0.1f, tick, 0.5f);
    node->scheduleOnce("next", 0, [&](float) { node->scheduleOnce("next", 0, [&](float) { says("renewed")(); }); });

    // A timer that renews itself under its own name waits for a later step, so nothing is said
    // yet.
    game.step();
    EXPECT_THAT(said, ElementsAre());
    game.wait(2);
    EXPECT_THAT(said, ElementsAre("renewed"));
    EXPECT_THAT(times, testing::Pointwise(testing::FloatNear(0.001f), {0.5f, 0.1f, 0.1f}));
}

TEST_F(Actions, ATimerKeepsWhatItCapturedFromOneCallToTheNext) {
    int calls = 0;
    // The counter lives in the callback itself. If each call ran a fresh copy, calls would stay at
    // 1 instead of reaching 3 after three frames.
    node->schedule("count", 0, [&calls, own = 0](float) mutable { calls = ++own; });
    game.wait(0.05);
    EXPECT_EQ(calls, 3);
}

TEST(Easings, MatchKnownValues) {
    const struct {
        Curve curve;
        Ease side;
        float at, expected;
    } cases[] = {
        {Curve::Sine, Ease::Out, 0.5f, 0.7071f},  {Curve::Quad, Ease::InOut, 0.75f, 0.875f},
        {Curve::Cubic, Ease::Out, 0.5f, 0.875f},  {Curve::Quart, Ease::In, 0.5f, 0.0625f},
        {Curve::Quint, Ease::In, 0.5f, 0.03125f}, {Curve::Expo, Ease::Out, 0.1f, 0.5f},
        {Curve::Circ, Ease::In, 0.6f, 0.2f},      {Curve::Elastic, Ease::Out, 0.15f, 1.3536f},
        {Curve::Back, Ease::In, 0.5f, -0.0877f},  {Curve::Bounce, Ease::Out, 0.5f, 0.7656f},
    };
    for (const auto& [curve, side, at, expected] : cases) EXPECT_NEAR(ease(curve, side, at), expected, 0.001);
    // Easing out by a rate takes the root: 0.25 to the power of 1/2 is 0.5.
    EXPECT_FLOAT_EQ(easeByRate(Ease::Out, 0.25f, 2), 0.5f);
}

}  // namespace
