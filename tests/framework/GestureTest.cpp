/*
 * Plays scripted touches against sprites and checks which callbacks fire, in which order, and
 * where the nodes end up. Callbacks append a word to a shared list, which the tests compare with
 * the expected sequence. Most touches go through the game driver; where frames or clock time
 * matter, they go straight to the event dispatcher. The middle part runs destructive actions from
 * inside the callbacks, and the last part covers gestures with two fingers. DQBase also keeps one
 * global id for the moving touch, which has to be back at kNoTouch after an interruption.
 */
#include <functional>
#include <vector>

#include "WidgetTest.h"
#include "bridge/BridgeCodes.h"
#include "engine/core/Clock.h"
#include "engine/input/EventDispatcher.h"
#include "framework/DQLayer.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The squares used here are 100 points wide and high, so one centred at this point covers 350 to
// 450 by 250 to 350.
constexpr Vec2 kMiddle{400, 300};

class Gestures : public WidgetTest {
protected:
    // The returned callback keeps a pointer to the fixture and a copy of the word, and adds that
    // word to heard when it is called.
    DQBase::TouchCallback note(const std::string& what) {
        return [this, what](Node*, DQTouchEvent*) { heard.push_back(what); };
    }

    DQSprite* addButton(Vec2 position = kMiddle) {
        DQSprite* sprite = add(square(), position);
        sprite->setOnClick(note("click"));
        sprite->setOnTouchEnded(note("ended"));
        return sprite;
    }

    // Listens for the end of a move besides the click, so the two can be told apart in heard.
    DQSprite* addTool(Vec2 position = kMiddle) {
        DQSprite* sprite = addButton(position);
        sprite->setOnMoveEnded(note("moveEnded"));
        return sprite;
    }

    /// Whether a tap there is heard as a click.
    bool clicks(Vec2 point) {
        // The list is emptied before the tap and again by the exchange, so calls can follow one
        // another without leftovers.
        heard.clear();
        game.tap(point);
        return std::exchange(heard, {}) == std::vector<std::string>{"click", "ended"};
    }

    static EventDispatcher& events() { return director().events(); }

    std::vector<std::string> heard;
};

TEST_F(Gestures, ATapClicksUntilTheFingerHasGoneFifteenPoints) {
    DQSprite* button = addButton();
    button->setColor({10, 20, 30});

    game.down(kMiddle);
    // The finger is now 19.8 points away in a straight line but only 14 on either axis, and it
    // still counts as a tap: the limit of 15 applies to each axis by itself.
    game.move(kMiddle + Vec2{14, -14});
    EXPECT_EQ(button->getColor(), kGray);
    EXPECT_EQ(button->getOpacity(), 200);
    game.up();
    EXPECT_THAT(heard, ElementsAre("click", "ended"));
    // Releasing paints the sprite white; the {10, 20, 30} set above does not come back.
    EXPECT_EQ(button->getColor(), kWhite);

    heard.clear();
    game.down(kMiddle);
    game.move(kMiddle + Vec2{0, 15});
    EXPECT_EQ(button->getOpacity(), 255) << "the press effect goes while the finger is still down";
    // Going back to the start does not bring the click back once the limit was reached.
    game.move(kMiddle);
    game.up();
    EXPECT_THAT(heard, ElementsAre("ended"));
}

TEST_F(Gestures, QuickTapsAreDoubleClicks) {
    DQSprite* button = addButton();
    // Removed so that the list holds only clicks and double clicks.
    button->setOnTouchEnded({});
    button->setOnDoubleClick(note("double"));

    // Pauses before each tap, in seconds. The touches skip the driver and the clock is moved by
    // hand, so these are the exact gaps. The limit lies between 0.249 and 0.252, and the third tap
    // shows that a double click can be followed by another at once.
    for (const double pause : {1.0, 0.249, 0.1, 0.252}) {
        Clock::advance(pause);
        events().touchDown(0, kMiddle);
        events().touchUp(0, kMiddle);
    }
    EXPECT_THAT(heard, ElementsAre("click", "double", "double", "click"));
}

TEST_F(Gestures, ANodeThatClicksAndMovesReportsOneOrTheOther) {
    DQSprite* tool = addTool();
    game.tap(kMiddle);
    game.drag(kMiddle, {500, 350});
    EXPECT_THAT(heard, ElementsAre("click", "ended", "moveEnded", "ended"));
    EXPECT_THAT(tool->getPosition(), IsAt({500, 350}));
}

// Each case drags from (400, 300) by (40, 20) and then by (60, 60), so a drag without restrictions
// would end at (500, 380). The rail is a rectangle of no width at x 390, reaching from y 250 to
// 350, and the end is clamped to it.
TEST_F(Gestures, ADragObeysItsSettings) {
    struct Case {
        const char* name;
        std::function<void(DQSprite*)> setUp;
        Vec2 end;
    };
    // Refuses the first step, where the finger is 40 to the right, and allows the second, where it
    // is 100. A relative drag then adds just the second step to (400, 300), while an absolute one
    // goes to where the finger asks.
    const auto vetoFirstStep = [](Node*, DQTouchEvent* event) { return event->worldOffsetX > 50; };
    const Case cases[] = {
        {"level only", [](DQSprite* tool) { tool->setVerticalMove(false); }, {500, 300}},
        {"on a rail",
         [](DQSprite* tool) {
             tool->setMoveAbleRect({390, 250, 0, 100});
         },
         {390, 350}},
        {"a relative drag loses a vetoed step",
         [&](DQSprite* tool) { tool->setOnWillMoveTo(vetoFirstStep); },
         {460, 360}},
        {"an absolute drag catches up",
         [&](DQSprite* tool) {
             tool->setOnWillMoveTo(vetoFirstStep);
             tool->setRelativeMove(false);
         },
         {500, 380}},
        {"redirected",
         [](DQSprite* tool) {
             tool->setOnWillMoveTo([](Node*, DQTouchEvent* event) {
                 event->x = 7;
                 return true;
             });
         },
         {7, 380}},
    };
    for (const Case& drag : cases) {
        DQSprite* tool = addTool();
        drag.setUp(tool);
        game.down(kMiddle);
        game.move({440, 320});
        game.move({500, 380});
        game.up();
        EXPECT_THAT(tool->getPosition(), IsAt(drag.end)) << drag.name;
        // The next case starts at the same spot, so this sprite must not be left there to take its
        // touch.
        tool->removeFromParent();
    }
}

// The parent stands at (200, 100) at double scale, which puts the pad's (100, 100) at the middle
// of the touch. World distances are therefore twice those measured in the parent: 80 and 4 against
// 40 and 2.
TEST_F(Gestures, TheEventMeasuresInTheParentAndInTheWorld) {
    Node* parent = add(Node::create(), {200, 100});
    parent->setScale(2);
    DQSprite* pad = square();
    pad->setPosition(100, 100);
    // With both directions off the pad stays where it is, but the event still reports the place a
    // drag would have reached, (140, 102).
    pad->setHorizontalMove(false);
    pad->setVerticalMove(false);
    parent->addChild(pad);
    DQTouchEvent last;
    // Copies the event, so that after the loop the values of the last move are left to check.
    pad->setOnMoving([&](Node*, DQTouchEvent* event) { last = *event; });

    game.down(kMiddle);
    for (const Vec2 point : {Vec2{460, 310}, Vec2{520, 320}, Vec2{490, 310}, Vec2{480, 304}}) game.move(point);

    EXPECT_THAT(pad->getPosition(), IsAt({100, 100}));
    EXPECT_THAT(Vec2(last.x, last.y), IsAt({140, 102}));
    EXPECT_THAT(Vec2(last.offsetX, last.offsetY), IsAt({40, 2}));
    EXPECT_THAT(Vec2(last.worldOffsetX, last.worldOffsetY), IsAt({80, 4}));
    // The largest offsets come from the second point, (520, 320). The finger turned back there on
    // both axes, so the turn offsets are counted from it: 480 - 520 and 304 - 320. The step is
    // only the way from the point just before.
    EXPECT_THAT(Vec2(last.maxWorldOffsetX, last.maxWorldOffsetY), IsAt({120, 20}));
    EXPECT_THAT(Vec2(last.stepX, last.stepY), IsAt({-10, -6}));
    EXPECT_THAT(Vec2(last.turnOffsetX, last.turnOffsetY), IsAt({-40, -16}));
    // Four moves take one frame each, at 60 frames a second.
    EXPECT_NEAR(last.elapsedMs, 4000 / 60, 1);

    // The offset to the right is exactly 80, and the furthest stray upward was exactly 20. Passing
    // those same numbers as limits must fail, so being equal to a limit is not enough.
    EXPECT_TRUE(last.isDragOutRight(100, 50, 70));
    EXPECT_FALSE(last.isDragOutRight(100, 50, 80)) << "not far enough";
    EXPECT_FALSE(last.isDragOutRight(100, 20, 70)) << "strayed too far";
    EXPECT_FALSE(last.isDragOutRight(1000, 50, 70)) << "not straight enough";
    EXPECT_FALSE(last.isDragOutLeft(100, 50, 70) || last.isDragOutUpDown(1, 500, 5));
}

// The path to the left never turns, so its turn offset has to be the full 36 from where the finger
// came down. A direction or turning point kept from the touch before would give another number in
// one of the two rounds.
TEST_F(Gestures, EachTouchStartsItsDirectionsAfresh) {
    DQSprite* pad = add(square(), kMiddle);
    pad->setHorizontalMove(false);
    pad->setVerticalMove(false);
    DQTouchEvent last;
    pad->setOnMoving([&](Node*, DQTouchEvent* event) { last = *event; });

    // The touch before ends heading one way or the other; the same path to the left must not care.
    for (const float before : {-40.0f, 40.0f}) {
        game.down(kMiddle);
        game.move(kMiddle + Vec2{before, 0});
        game.up();
        game.down(kMiddle);
        for (const float left : {5.0f, 35.0f, 36.0f}) game.move(kMiddle - Vec2{left, 0});
        game.up();
        EXPECT_EQ(last.turnOffsetX, -36) << "after a touch that ended heading " << (before < 0 ? "left" : "right");
    }
}

TEST_F(Gestures, HiddenDisabledAndRefusingNodesLetATouchThrough) {
    addButton();
    DQLayer* holder = add(DQLayer::create());
    DQSprite* cover = square();
    cover->setPosition(kMiddle);
    // The cover has no callbacks of its own. Being clickable is enough for it to take the touch
    // from the button below.
    cover->setClickAble(true);
    holder->addChild(cover);
    EXPECT_FALSE(clicks(kMiddle));

    holder->setVisible(false);
    EXPECT_TRUE(clicks(kMiddle));
    // The holder stays hidden from here on, so the checks that follow depend on this setting for
    // the cover to take part at all.
    cover->setInvisibleTouchAble(true);
    EXPECT_FALSE(clicks(kMiddle));

    // Called on the holder, but it has to reach the cover, which is the node that takes the touch.
    holder->setEnabled(false, true);
    EXPECT_TRUE(clicks(kMiddle));
    holder->setEnabled(true, true);

    cover->setTouchSwallowsTouches(false);
    EXPECT_TRUE(clicks(kMiddle));
    cover->setTouchSwallowsTouches(true);

    cover->setOnTouchAble([](Node*, DQTouchEvent*) { return false; });
    EXPECT_TRUE(clicks(kMiddle));
    // A refused touch must leave no press effect behind.
    EXPECT_EQ(cover->getOpacity(), 255);
}

// The two sprites share one spot, and late lies on top. It already listens without a priority when
// it is given -5, so that has no effect and early, with -1, takes the first tap. Early has
// listened by priority from the start, so its change to 1 does count and the second tap goes to
// late.
TEST_F(Gestures, APriorityCountsOnlyWhenSetBeforeListening) {
    DQSprite* early = square();
    early->setTouchPriority(-1);
    early->setOnClick(note("early"));
    add(early, kMiddle);
    DQSprite* late = addButton();
    late->setTouchPriority(-5);

    game.tap(kMiddle);
    early->setTouchPriority(1);
    game.tap(kMiddle);
    EXPECT_THAT(heard, ElementsAre("early", "click", "ended"));
}

TEST_F(Gestures, ACustomHitAreaHasEdgesAndAHole) {
    DQSprite* button = addButton();
    // With false the rectangle is in world coordinates and reaches from (600, 100) to (800, 300).
    // The tap on its far corner counts, a tap in the hole does not, and the sprite's own square no
    // longer reacts.
    button->setCustomizeTouchRect({600, 100, 200, 200}, false);
    button->setCustomizeHollowTouchRect({650, 150, 100, 100});
    EXPECT_FALSE(clicks(kMiddle));
    EXPECT_TRUE(clicks({800, 300}));
    EXPECT_FALSE(clicks({700, 200}));

    // With true the rectangle is measured from the sprite's lower left corner at (350, 250), so it
    // starts at (450, 250) in the world.
    button->setCustomizeTouchRect({100, 0, 50, 50}, true);
    EXPECT_TRUE(clicks({475, 275}));
    EXPECT_EQ(Driver::boxOf(button), Rect(450, 250, 50, 50));
    button->cancelCustomizeTouchRect();
    EXPECT_TRUE(clicks(kMiddle));
}

TEST_F(Gestures, OnlyOneFingerWorksAtATimeUnlessANodeAllowsMore) {
    addButton();
    DQSprite* other = add(square(), {700, 300});
    other->setOnClick(note("other"));
    const auto tapOther = [&] {
        game.down({700, 300}, 1);
        game.up(1);
    };

    game.down(kMiddle);
    tapOther();
    EXPECT_THAT(heard, IsEmpty());
    // The first finger still rests on the button, so this setting alone lets the second one
    // through.
    other->setTouchOneNodeOnce(false);
    tapOther();
    EXPECT_THAT(heard, ElementsAre("other"));
}

// A cancelled touch without movement runs through the normal end as well, after its own callback.
TEST_F(Gestures, ACancelledTapStillClicks) {
    addButton()->setOnTouchCancelled(note("cancelled"));
    game.down(kMiddle);
    events().touchCancel(0);
    EXPECT_THAT(heard, ElementsAre("cancelled", "click", "ended"));
    EXPECT_TRUE(logged("touchCancelled: touch cancelled"));
}

// Ending the touch from within a callback takes effect a frame later, and movement in between must
// not count. The moves go straight to the dispatcher, so no frame passes until step is called.
TEST_F(Gestures, AForcedEndIsReportedOnceInTheNextFrame) {
    DQSprite* tool = addTool();
    tool->setOnMoving([&](Node*, DQTouchEvent* event) { tool->endThisTouch(event->touch); });
    Vec2 endedAt;
    float lastStep = 0;
    // Replaces the callback that writes moveEnded, which is why the list shows only the touch's
    // end.
    tool->setOnMoveEnded([&](Node*, DQTouchEvent* event) {
        endedAt = event->touch->location;
        lastStep = event->stepX;
    });

    game.down(kMiddle);
    events().touchMove(0, {450, 300});
    events().touchMove(0, {600, 300});
    EXPECT_THAT(heard, IsEmpty());
    game.step();
    EXPECT_THAT(heard, ElementsAre("ended"));
    EXPECT_THAT(endedAt, IsAt({450, 300}));
    EXPECT_EQ(lastStep, -150) << "the finger went on to 600 after the end was forced at 450";

    // The old finger is still down, and must not steer or end the touch of a new one.
    game.down({450, 300}, 1);
    game.move({700, 300});
    game.up();
    EXPECT_THAT(tool->getPosition(), IsAt({450, 300}));
    EXPECT_THAT(heard, ElementsAre("ended"));
    game.up(1);
    EXPECT_THAT(heard, ElementsAre("ended", "click", "ended"));
}

// The interruption finishes the drag like a lifted finger, one frame later. The second sprite was
// not touched and reports nothing.
TEST_F(Gestures, AVideoEndsTheDragItInterrupts) {
    DQSprite* tool = addTool();
    addTool({800, 300});
    game.down(kMiddle);
    game.move({450, 300});
    events().dispatchCustom(BridgeEvent::kVideoInterruptsTouches);
    game.step();
    EXPECT_THAT(heard, ElementsAre("moveEnded", "ended"));
    EXPECT_EQ(tool->getOpacity(), 255);
    EXPECT_EQ(DQBase::globalMovingTouchId, DQBase::kNoTouch);
}

TEST_F(Gestures, ASilentDropRemovesThePressEffectAndReportsNothing) {
    DQSprite* tool = addTool();
    game.down(kMiddle);
    tool->cancelThisTouch();
    EXPECT_EQ(tool->getOpacity(), 255);
    // The finger carries on and lifts, but its touch has been dropped, so neither a move nor an
    // end is heard. The tap at the end shows that the sprite accepts a new touch.
    game.move({500, 300});
    game.up();
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_TRUE(clicks(kMiddle));
}

/// By touch priority: the dispatcher itself keeps a node alive only while it listens at its place in the scene.
class RecklessCallbacks : public Gestures, public testing::WithParamInterface<int> {};

// With 0 the node listens by its place in the scene, with -1 by priority, so both ways of
// registering go through every pair below.
INSTANTIATE_TEST_SUITE_P(, RecklessCallbacks, testing::Values(0, -1));

// Worth most under the sanitizers.
TEST_P(RecklessCallbacks, EveryCallbackMayDoAnythingToItsNode) {
    using Deed = std::function<void(DQSprite*, DQTouchEvent*)>;
    Node* otherParent = add(Node::create());
    // Things a callback may do to the node it was called for, including destroying it. Each is
    // tried from each of the hooks listed further down.
    const std::pair<const char*, Deed> deeds[] = {
        {"destroy", [](DQSprite* node, DQTouchEvent*) { node->removeFromParent(); }},
        {"end", [](DQSprite* node, DQTouchEvent* event) { node->endThisTouch(event->touch); }},
        {"drop", [](DQSprite* node, DQTouchEvent* event) { node->cancelThisTouch(event->touch); }},
        {"disable", [](DQSprite* node, DQTouchEvent*) { node->setEnabled(false); }},
        {"end and destroy",
         [](DQSprite* node, DQTouchEvent* event) {
             node->endThisTouch(event->touch);
             node->removeFromParent();
         }},
        {"destroy while still listening",
         [](DQSprite* node, DQTouchEvent* event) {
             // Turned off before the removal, so that leaving the scene does not also end the
             // listening.
             node->setAutoRegisterTouchEventListener(false);
             node->endThisTouch(event->touch);
             node->removeFromParent();
         }},
        {"change parent",
         [&](DQSprite* node, DQTouchEvent*) {
             // Keeps the node alive between leaving one parent and joining the next; the old
             // parent may have held the last reference.
             const Ref<Node> held(node);
             node->removeFromParent(false);
             otherParent->addChild(node);
         }},
        {"clear the callbacks",
         [](DQSprite* node, DQTouchEvent*) {
             // The callback that is running is itself among those cleared here.
             node->setOnTouchAble({}), node->setOnWillMoveTo({}), node->setOnMoving({}), node->setOnClick({});
             node->setOnMoveEnded({}), node->setOnTouchEnded({}), node->setOnTouchCancelled({});
         }},
    };
    using Hook = std::function<void(DQBase*, DQBase::TouchPredicate)>;
    // One function type fits all the setters. Where a setter wants a callback without a result,
    // the predicate is wrapped and its result dropped.
    const std::pair<const char*, Hook> hooks[] = {
        {"touch-able", &DQBase::setOnTouchAble},
        {"will move", &DQBase::setOnWillMoveTo},
        {"moving", &DQBase::setOnMoving},
        {"click", &DQBase::setOnClick},
        {"move ended", &DQBase::setOnMoveEnded},
        {"touch ended", &DQBase::setOnTouchEnded},
        {"cancelled", &DQBase::setOnTouchCancelled},
    };
    // Stays for the whole test and is part of the node count. Tapping it after each round shows
    // that touches still reach other nodes.
    addButton({900, 600});
    game.step();
    const int nodesBefore = Node::liveCount();

    for (const auto& [deedName, deed] : deeds) {
        for (const auto& [hookName, hook] : hooks) {
            SCOPED_TRACE(std::string(hookName) + ": " + deedName);
            DQSprite* tool = addTool();
            tool->setName("tool");
            // A priority counts only if it is set before the node starts to listen, and adding the
            // sprite to the scene has already started that.
            tool->removeTouchEventListener();
            tool->setTouchPriority(GetParam());
            tool->autoAddTouchEventListener();
            int calls = 0;
            // The counter is used after the deed has run, so the callback must outlive the node's
            // removal and its own clearing. It returns true on each call, so as a predicate it
            // never stops the touch.
            hook(tool, [tool, deed = deed, &calls](Node*, DQTouchEvent* event) {
                deed(tool, event);
                return ++calls > 0;
            });
            game.step();

            // A tap, a drag, a cancellation and an interruption together give each hook an
            // occasion to be called, which the count then confirms.
            game.tap(kMiddle);
            game.down(kMiddle);
            game.move({430, 300});
            game.move({440, 300});
            events().touchCancel(0);
            events().dispatchCustom(BridgeEvent::kVideoInterruptsTouches);
            game.step();

            EXPECT_GT(calls, 0);
            EXPECT_EQ(DQBase::globalMovingTouchId, DQBase::kNoTouch);
            EXPECT_TRUE(clicks({900, 600}));
            // Looked up by name, because the pointer in tool may belong to a node that was
            // destroyed.
            if (Node* survivor = game.find("tool")) survivor->removeFromParent();
            // Stops at the first mismatch, since a node left over here would spoil the count for
            // the rounds after it.
            ASSERT_EQ(Node::liveCount(), nodesBefore);
        }
    }
}

TEST_F(Gestures, APinchScalesWithinItsLimitsAndIsNoClick) {
    DQSprite* photo = addTool();
    photo->setZoomAble(true);
    photo->setScaleX(-1);

    game.down(kMiddle);
    game.down({490, 300}, 1);
    game.move({500, 300}, 1);
    game.move({600, 300}, 1);
    // The expected zoom counts the spread from 500 to 600 only, so the first small move sets the
    // starting distance and adds no zoom. Twice the 100 points over the screen width of 1363 gives
    // about 1.147.
    const float zoom = 1 + 2 * 100 / 1363.0f;
    // The mirrored x scale keeps its sign while its size grows.
    EXPECT_THAT(Vec2(photo->getScaleX(), photo->getScaleY()), IsAt({-zoom, zoom}, 0.001f));
    // The same rule would give about 2.17 here, so this checks the upper limit of 2.
    game.move({1300, 300}, 1);
    EXPECT_THAT(Vec2(photo->getScaleX(), photo->getScaleY()), IsAt({-2, 2}));

    game.move({405, 300});
    EXPECT_THAT(photo->getPosition(), IsAt(kMiddle)) << "no dragging during a pinch";
    game.up(1);
    // Dragging resumes from where the first finger was when the second one lifted: 5 points
    // further, not 10.
    game.move({410, 300});
    EXPECT_THAT(photo->getPosition(), IsAt({405, 300}));
    game.up();
    // The first finger moved only 10 points in all, which would still be a tap; the pinch is what
    // rules the click out.
    EXPECT_THAT(heard, ElementsAre("moveEnded", "ended"));
}

TEST_F(Gestures, TwoFingersTurnANodeSmoothlyThroughEveryDirection) {
    DQSprite* photo = addButton();
    photo->setRotateAble(true);

    game.down(kMiddle);
    game.down({500, 290}, 1);
    game.move({500, 295}, 1);
    game.move({500, 300}, 1);
    // Offsets of the second finger from the first, with the rotation expected for each. Rotation
    // runs clockwise from the level position, so a finger straight above means 270. At (0, 0) the
    // fingers meet and have no direction, so the last angle has to stay.
    const std::pair<Vec2, float> turns[] = {{{0, 100}, 270}, {{-100, 0}, 180},  {{0, 0}, 180},
                                            {{0, -100}, 90}, {{100, 100}, 315}, {{100, -100}, 45}};
    for (const auto& [offset, rotation] : turns) {
        game.move(kMiddle + offset, 1);
        EXPECT_NEAR(photo->getRotation(), rotation, 0.01f) << testing::PrintToString(offset);
    }
}

TEST_F(Gestures, AnchoringAtTheFingersLeavesTheNodeInPlace) {
    DQSprite* photo = addButton();
    photo->setZoomAble(true, true);
    photo->setRotation(90);
    const Vec2 corner = photo->toWorldSpace({0, 0});

    game.down({410, 310});
    game.down({450, 330}, 1);
    // The node's position moves to the midpoint of the two fingers, while its corner stays where
    // it was on the screen. The node is rotated by 90 degrees, so the new anchor has to take the
    // rotation into account.
    EXPECT_THAT(photo->getPosition(), IsAt({430, 320}));
    EXPECT_THAT(photo->toWorldSpace({0, 0}), IsAt(corner));
}

}  // namespace
