/*
 * Runs the shared abilities of DQ nodes in a scene: fades, moves, saved state, cloning, following,
 * the grey look and the small sequence actions. The tests build a few nodes with the fixture's
 * helpers, start an action, let game.wait() run frames, and then compare state or screen pixels.
 * Checks are timed to fall before or after a step of an action, so a changed duration or delay
 * needs its waits changed as well.
 */
#include <set>

#include "WidgetTest.h"
#include "bridge/DQUtils.h"
#include "engine/action/Actions.h"
#include "engine/scene/GradientLayer.h"
#include "engine/scene/Label.h"
#include "engine/scene/NineSlice.h"
#include "framework/DQActions.h"
#include "framework/DQLayer.h"
#include "framework/effects/DQSpriteShader.h"
#include "framework/effects/DQSpriteShaderGray.h"

using namespace engine;

namespace {

class MixinHelpers : public WidgetTest {
protected:
    // Places the child in the parent's own space and hands it back with its own type, so that a
    // test can go on calling methods of that type.
    template <class T>
    static T* under(Node* parent, T* child, Vec2 position = {}) {
        child->setPosition(position);
        parent->addChild(child);
        return child;
    }

    /// A parent that is shifted, doubled and turned.
    static Node* addTwistedParent() {
        // A child's offset is doubled and turned clockwise: {0, 50} in this parent becomes {100,
        // 0}, which is {400, 200} in the scene.
        Node* parent = add(Node::create(), {300, 200});
        parent->setScale(2);
        parent->setRotation(90);
        return parent;
    }
};

TEST_F(MixinHelpers, AFadeReachesEachChildOfALayerThatDoesNotCascade) {
    DQLayer* layer = add(DQLayer::create());
    layer->setCascadesOpacity(false);
    DQSprite* sprite = under(layer, square());
    DQSprite* follower = under(sprite, square());
    Sprite* plain = under(layer, Sprite::create("square.png"));
    // The sprite has a saved opacity and the plain child only a current one, so the two kinds of
    // fade-in below end at different values.
    sprite->setSavedOpacity(60);
    plain->setOpacity(128);

    layer->runActionFadeInCurrentOpacity(0.5f);
    EXPECT_EQ(plain->getOpacity(), 0);
    EXPECT_EQ(follower->getOpacity(), 255) << "its parent cascades";
    game.wait(0.6);
    EXPECT_EQ(plain->getOpacity(), 128);

    // The delay of 0.1 and the fade of 0.2 end at 0.3, between the checks at 0.2 and 0.4.
    layer->runActionFadeOut(0.2f, 0.1f, true, 0);
    game.wait(0.2);
    EXPECT_TRUE(layer->isVisible());
    game.wait(0.2);
    EXPECT_FALSE(layer->isVisible());
    EXPECT_TRUE(sprite->isVisible()) << "hiding stops at the depth";
    EXPECT_EQ(sprite->getOpacity() + plain->getOpacity(), 0);
    EXPECT_EQ(layer->getOpacity(), 255);

    plain->setVisible(false);
    // A depth of 1 takes in the layer's children, so the plain one is shown again too. It has no
    // saved opacity and ends at 255, not at its former 128.
    layer->runActionFadeInSavedOpacity(0.2f, 0, true, 1);
    game.wait(0.3);
    EXPECT_TRUE(layer->isVisible() && plain->isVisible());
    EXPECT_EQ(sprite->getOpacity(), 60);
    EXPECT_EQ(plain->getOpacity(), 255);
}

TEST_F(MixinHelpers, MovingOutAndInEndsAtHome) {
    DQSprite* sprite = add(square(), {100, 100});
    sprite->runActionMoveOut(0.2f, {300, 0});
    game.wait(0.3);
    EXPECT_FALSE(sprite->isVisible());
    EXPECT_THAT(sprite->getPosition(), IsAt({100, 100}));

    sprite->runActionMoveIn(0.2f, {0, 200}, 0.1f);
    // After the delay of 0.1, half of the move is done: of the 200 points above home, 100 are
    // left.
    game.wait(0.2);
    EXPECT_TRUE(sprite->isVisible());
    EXPECT_THAT(sprite->getPosition(), IsAt({100, 200}, 1));
}

TEST_F(MixinHelpers, ANodeReturnsToItsRestState) {
    DQSprite* tool = add(square(), {100, 100});
    DQSprite* part = under(tool, square());
    tool->setScale(2, 3);
    // The fraction is lost between saving and restoring, so 2.7 comes back as 2, where rounding
    // would give 3.
    tool->setGlobalZOrder(2.7f);
    tool->saveCurrentProperties();

    tool->setPosition(500, 500);
    tool->setScale(1);
    tool->restoreSavedScale();
    tool->restoreSavedGlobalZOrder();
    EXPECT_EQ(tool->getScaleY(), 3);
    EXPECT_EQ(tool->getGlobalZOrder(), 2);

    bool arrived = false;
    // Delay and travel take 0.3 together. Until then the child is disabled and the callback has
    // not run, which the check at 0.2 sees.
    tool->restoreSavedPosition(0.2f, false, true, true, 0.1f, [&] { arrived = true; });
    game.wait(0.2);
    EXPECT_FALSE(part->isEnabled() || arrived);
    game.wait(0.2);
    EXPECT_TRUE(part->isEnabled() && arrived);
    EXPECT_THAT(tool->getPosition(), IsAt({100, 100}));

    DQSprite* grandchild = under(part, square());
    // The saved flag goes one level down: the part takes it, the part's own child does not.
    tool->setSavedEnabled(false, true);
    tool->restoreSavedEnabled(true);
    EXPECT_FALSE(part->isEnabled());
    EXPECT_TRUE(grandchild->isEnabled());
}

TEST_F(MixinHelpers, ACloneLooksTheSameInAnotherParent) {
    DQSprite* original = under(addTwistedParent(), square(), {-50, 80});
    original->setLocalZOrder(7);
    original->setUserString("comb");
    int clicks = 0;
    original->setOnClick([&](Node*, DQTouchEvent*) { ++clicks; });

    DQBase* copy = original->cloneToNode(scene(), DQBase::kOwnZOrder, true, false);
    // Two points are compared because one alone would pin the place but not the scale and the
    // turn.
    EXPECT_THAT(copy->nodeInstance()->toWorldSpace({0, 0}), IsAt(original->toWorldSpace({0, 0})));
    EXPECT_THAT(copy->nodeInstance()->toWorldSpace({100, 30}), IsAt(original->toWorldSpace({100, 30})));
    EXPECT_EQ(copy->nodeInstance()->getLocalZOrder(), 7);
    EXPECT_EQ(copy->getUserString(), "comb");
    EXPECT_FALSE(original->clone(false, false)->isClickAble());

    // With the original gone the tap can only reach the copy, whose handler has to work without
    // it.
    original->removeFromParent();
    game.tap(copy->nodeInstance());
    EXPECT_EQ(clicks, 1);
}

TEST_F(MixinHelpers, PlainChildrenAreClonedByKindAndOnlyWhenAsked) {
    DQLayer* layer = add(DQLayer::create());
    under(layer, square(), {100, 100})->setTag(5);
    under(layer, Sprite::create(picture("green.png", kGreen)), {300, 100});
    under(layer, GradientLayer::create(kRed, kBlue, {1, 0}), {400, 50})->setContentSize({200, 100});
    under(layer->getProtectedNode(), ColorLayer::create(kBlue, 100, 100), {650, 50});
    under(layer, NineSlice::create("green.png"), {900, 100})->setContentSize({200, 100});
    under(layer, Label::create());
    // Without the second flag only the DQ sprite is copied. With it the picture, the gradient and
    // the nine-slice come too, which makes 4. The label is left out, and the colour layer is not
    // counted because it hangs under the protected node.
    EXPECT_EQ(layer->clone(false, false)->getChildCount(), 1);

    DQLayer* copy = add(layer->clone(false, true), {0, 300});
    EXPECT_EQ(copy->getChildCount(), 4);
    EXPECT_EQ(DQBase::nodeDQInstanceType(copy->getChildByTag(5)), DQInstanceType::Sprite);
    for (const float x : {100, 300, 420, 580, 700, 990}) {
        EXPECT_NE(pixel({x, 100}), kBackdrop) << x;
        EXPECT_THAT(pixel({x, 400}), IsColor(pixel({x, 100}))) << x;
    }
}

TEST_F(MixinHelpers, AFollowerKeepsUpAndOutlivesItsLeader) {
    DQSprite* leader = under(addTwistedParent(), square());
    DQSprite* follower = add(square());
    follower->followNode(leader, {10, 0}, true, true);

    leader->runAction(moveTo(0.2f, {0, 50}));
    game.wait(0.2);
    // The leader ends at {400, 200} in the scene, and the offset of 10 is added there, neither
    // doubled nor turned.
    EXPECT_THAT(follower->getPosition(), IsAt({410, 200}));
    EXPECT_EQ(follower->getScale(), 2);
    EXPECT_EQ(follower->getRotation(), 90);

    leader->removeFromParent();
    game.wait(0.1);
    EXPECT_THAT(follower->getPosition(), IsAt({410, 200}));
    follower->removeFromParent();
    game.wait(0.1);
}

TEST_F(MixinHelpers, TheGreyLookReachesChildrenAndComesOffAgain) {
    DQSprite* sprite = add(square(), {100, 100});
    under(sprite, Sprite::create(picture("green.png", kGreen)), {250, 50});

    sprite->setGrayEnabled(true, true);
    // Grey is a weighted sum of the colours: 0.299 * 255 gives 76 for red, and 0.587 * 255 gives
    // 150 for green.
    EXPECT_THAT(pixel({100, 100}), IsColor({76, 76, 76, 255}));
    EXPECT_THAT(pixel({300, 100}), IsColor({150, 150, 150, 255}));
    sprite->setGrayEnabled(false, true);
    EXPECT_THAT(pixel({100, 100}), IsColor(kRed));
    EXPECT_THAT(pixel({300, 100}), IsColor(kGreen));

    // The name is already taken, so the registered shader comes back and the new source is not
    // used.
    EXPECT_EQ(DQSpriteShader::addShader("gray", "not a shader"), DQSpriteShaderGray::getShader());
    EXPECT_EQ(DQSpriteShader::getShader("never added"), nullptr);
}

TEST_F(MixinHelpers, ARandomDelayIsDrawnAnewInEachRound) {
    std::set<std::uint64_t> waits;
    std::uint64_t lastFrame = director().getFrameCount();
    const auto measure = [&] {
        // std::exchange hands out the frame of the round before and stores the present one, so the
        // difference is the length of one round in frames.
        waits.insert(director().getFrameCount() - std::exchange(lastFrame, director().getFrameCount()));
    };
    add(Node::create())->runAction(repeatForever(sequence(DQActionDelayTimeRandom::create(0.5f, 1), call(measure))));
    game.wait(6);

    // A delay drawn only once could still vary by a frame, which makes two lengths, so a third
    // proves new draws. At 60 frames a second, 0.5 to 1 s is 30 to 60 frames, with one frame of
    // slack at either end. Stopping here also keeps the lines below from reading an empty set.
    ASSERT_GT(waits.size(), 2u);
    EXPECT_GE(*waits.begin(), 29u);
    EXPECT_LE(*waits.rbegin(), 61u);
}

TEST_F(MixinHelpers, SmallActionsChangeStateInASequence) {
    DQSprite* mover = add(square());
    DQSprite* other = add(square());
    Node* plain = add(Node::create());
    // The hiding step acts on the node it is given, not on the one that runs the sequence, so the
    // mover stays visible.
    mover->runAction(sequence(moveTo(0.1f, {50, 50}), DQActionHide::create(other), DQActionSetUserTag::create(4)));
    plain->runAction(sequence(DQActionSetEnabled::create(false, true), DQActionSetZOrder::create(9)));
    game.wait(0.2);

    EXPECT_TRUE(mover->isVisible());
    EXPECT_FALSE(other->isVisible());
    EXPECT_EQ(mover->getUserTag(), 4);
    EXPECT_EQ(plain->getLocalZOrder(), 9);
}

TEST_F(MixinHelpers, AParticleEffectThatCannotBeReadAddsNothing) {
    DQSprite* sprite = add(square());
    EXPECT_EQ(DQUtils::playParticle("nowhere.plist", sprite, 0, true, true), nullptr);
    EXPECT_EQ(sprite->getChildCount(), 0);
}

}  // namespace
