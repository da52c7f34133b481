/*
 * Runs nodes, scenes and views through short scripts and checks what they did. Nodes write into a
 * diary owned by the fixture, so entering, leaving, drawing and dying can be compared as one
 * sequence of strings. The scene tests move the game's time by hand with step() and wait(), then
 * read pixels and positions. The view test needs no game and checks the arithmetic between design
 * and screen.
 */
#include "engine/action/Actions.h"
#include "engine/core/Clock.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/FadeTransition.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

using Diary = std::vector<std::string>;

/// Writes down what happens to it.
class Witness : public Node {
public:
    Witness(Diary& diary, const char* name) : diary_(diary) { setName(name); }
    // Notes the death first, so that its line precedes whatever onDeath brings about. What onDeath
    // captured is released after this body, when the member itself is destroyed.
    ~Witness() override {
        note("dies");
        if (onDeath) onDeath();
    }

    // Each hook writes before it calls Node's, which passes the event on to the children, so a
    // parent's line comes before its child's.
    void onEnter() override { note("enters"), Node::onEnter(); }
    void onEnterTransitionDidFinish() override { note("has entered"), Node::onEnterTransitionDidFinish(); }
    void onExit() override { note("exits"), Node::onExit(); }
    void draw(Renderer&, const Affine&) override { diary_.push_back(getName()); }

    std::function<void()> onDeath;

private:
    void note(const char* what) { diary_.push_back(getName() + " " + what); }

    Diary& diary_;
};

class Nodes : public EngineTest {
protected:
    // Witnesses write to the diary even as they die. This body runs before the members are
    // destroyed, so emptying the scene here lets them die while the diary still exists.
    ~Nodes() override { scene()->removeAllChildren(); }

    // The local Ref ends with the call, so the returned pointer is good only as long as the tree
    // holds the witness.
    Witness* addTo(Node* parent, const char* name, int z = 0) {
        const auto witness = makeRef<Witness>(diary, name);
        parent->addChild(witness, z);
        return witness;
    }

    Diary diary;
};

TEST_F(Nodes, EnterWhenAddedAndDieWhenRemoved) {
    auto parent = makeRef<Witness>(diary, "parent");
    addTo(parent, "child");
    Node* added = add(parent.get());
    // Gives up the test's own reference, so that the removal below is what kills the node.
    parent = nullptr;
    EXPECT_THAT(diary, ElementsAre("parent enters", "child enters", "parent has entered", "child has entered"));

    diary.clear();
    added->removeFromParent();
    EXPECT_THAT(diary, ElementsAre("parent exits", "child exits", "parent dies", "child dies"));
}

TEST_F(Nodes, ADyingChildMayRemoveItsSibling) {
    Witness* parent = addTo(scene(), "parent");
    Witness* first = addTo(parent, "first");
    // The capture keeps "second" alive beyond its parent. By the time "first" dies the sibling
    // must already be detached, and removing it once more must do no harm.
    first->onDeath = [sibling = Ref<Node>(addTo(parent, "second"))] {
        EXPECT_EQ(sibling->getParent(), nullptr);
        sibling->removeFromParent();
    };
    const int before = Node::liveCount();
    parent->removeFromParent();
    // Parent, first and second are all gone: the last reference to "second" went with the closure.
    EXPECT_EQ(Node::liveCount(), before - 3);
}

TEST_F(Nodes, AreDrawnByZAndThenByArrival) {
    Witness* parent = addTo(scene(), "parent");
    Witness* moved = addTo(parent, "moved", 5);
    addTo(parent, "first");
    addTo(parent, "behind", -1);
    addTo(parent, "second");
    addTo(parent, "hidden")->setVisible(false);
    // The new z counts as a new arrival: "moved" was added first but is now drawn after "second".
    // "behind" comes even before its parent because its z is negative.
    moved->setLocalZOrder(0);

    diary.clear();
    game.step();
    EXPECT_THAT(diary, ElementsAre("behind", "parent", "first", "second", "moved"));
}

TEST_F(Nodes, TurnClockwiseAndScaleAboutTheirAnchor) {
    Node* parent = add(Node::create(), {100, 100});
    parent->setScale(2);
    Node* node = Node::create();
    parent->addChild(node);
    node->setContentSize({40, 20});
    node->setAnchorPoint(kAnchorMiddle);
    node->setPosition(50, 0);
    node->setRotation(90);

    // The point lies 20 to the right of the anchor (20, 10). A clockwise quarter turn makes that
    // 20 down, (50, -20) in the parent, and the parent's scale and place give 100 + 2 * 50 and 100
    // - 2 * 20.
    EXPECT_THAT(node->toWorldSpace({40, 10}), IsAt({200, 60}));
    EXPECT_THAT(node->toNodeSpace({200, 60}), IsAt({40, 10}));
    EXPECT_THAT(node->getBoundingBox().origin, IsAt({40, -20}));

    node->setIgnoresAnchor(true);
    // Now the position places the corner, not the anchor, but the turn is still about the anchor:
    // (50, 0) + (20, 10).
    EXPECT_THAT(node->getBoundingBox().middle(), IsAt({70, 10}));

    // A scale of zero has no inverse, and a touch must not seem to hit such a node.
    parent->setScale(0);
    EXPECT_FALSE(Rect(0, 0, 40, 20).contains(node->toNodeSpace({100, 100})));
}

TEST_F(Nodes, InheritOpacityOnlyFromAParentThatCascades) {
    Witness* parent = addTo(scene(), "parent");
    Witness* child = addTo(parent, "child");
    parent->setOpacity(51);
    child->setOpacity(100);
    EXPECT_EQ(child->getDisplayedOpacity(), 100);

    parent->setCascadesOpacity(true);
    // 100 * 51 / 255 = 20. The late child is itself opaque and so shows the parent's 51.
    EXPECT_EQ(child->getDisplayedOpacity(), 20);
    EXPECT_EQ(addTo(parent, "late")->getDisplayedOpacity(), 51);
}

TEST_F(Nodes, WhatACallbackMadeAndDroppedIsGoneBeforeTheNext) {
    scene()->runAction(call([&] { make<Witness>(diary, "template"); }));
    scene()->runAction(call([&] { diary.push_back("next callback"); }));
    game.step();
    EXPECT_THAT(diary, ElementsAre("template dies", "next callback"));
}

using Scenes = EngineTest;

TEST_F(Scenes, AFadeGoesThroughBlackAndHandsOver) {
    const Ref<Node> old = add(ColorLayer::create({255, 0, 0, 255}));
    Scene* next = Scene::create();
    next->addChild(ColorLayer::create({0, 0, 255, 255}));
    director().runScene(FadeTransition::create(2, next));

    game.step();
    // One second fades out and one fades in, so 0.5 and 1.5 seconds each show a picture at half
    // strength.
    game.wait(0.5);
    EXPECT_THAT(pixel({10, 10}), IsColor({128, 0, 0, 255}));
    game.wait(1);
    EXPECT_THAT(pixel({10, 10}), IsColor({0, 0, 128, 255}));
    game.wait(0.5);
    EXPECT_EQ(scene(), next);
    EXPECT_TRUE(next->isRunning());
    EXPECT_FALSE(old->isRunning());
}

TEST_F(Scenes, WhileTheLoopIsStoppedNoTimePassesButFingersAreHeard) {
    Node* node = add(Node::create());
    node->runAction(moveBy(1, {60, 0}));
    Diary heard;
    auto* finger = make<TouchListener>();
    finger->began = [&](const Touch&) { return heard.emplace_back("down"), true; };
    finger->ended = [&](const Touch&) { heard.emplace_back("up"); };
    director().events().addListener(finger, node);

    game.wait(0.5);
    // Half of the move is done, 30 of 60. The ten seconds waited below must add nothing to it.
    director().stopFrameLoop();
    game.down({1, 1});
    game.wait(10);
    game.up();
    EXPECT_THAT(heard, ElementsAre("down", "up"));
    director().startFrameLoop();
    game.step();
    EXPECT_THAT(node->getPosition(), IsAt({30, 0}));
    EXPECT_GT(Clock::milliseconds(), 1'000'000);
}

TEST(Views, FitTheDesignAndKeepItThroughAResize) {
    View tablet;
    tablet.setFrameSize({2048, 1536});
    tablet.setDesignSize({1363, 768}, View::Fit::NoBorder);
    // The height needs the larger scale, 1536 / 768 = 2, so 2048 / 2 = 1024 units of width are
    // seen and (1363 - 1024) / 2 = 169.5 are cut off on each side.
    EXPECT_EQ(tablet.getVisibleRect(), Rect(169.5, 0, 1024, 768));
    EXPECT_THAT(tablet.pixelToWorld({0, 0}), IsAt({169.5, 768}));

    tablet.setFrameSize({2000, 768});
    // The visible 1024 x 768 stays as it was. It now fits at scale 1, with (2000 - 1024) / 2 = 488
    // pixels left over on each side.
    EXPECT_EQ(tablet.getVisibleFrame(), Rect(488, 0, 1024, 768));
    EXPECT_THAT(tablet.pixelToWorld({488, 768}), IsAt({169.5, 0}));

    View phone;
    phone.setFrameSize({2436, 1125});
    phone.setDesignSize({1363, 768}, View::Fit::FixedHeight);
    // 2436 * 768 / 1125 = 1662.98, which becomes a whole 1663; hence the wider tolerance below.
    EXPECT_EQ(phone.getWindowSize(), Size(1663, 768));
    EXPECT_THAT(phone.pixelToWorld({2436, 0}), IsAt({1663, 768}, 0.1f));
}

}  // namespace
