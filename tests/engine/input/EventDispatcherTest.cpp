/*
 * Sends touches, keys and custom events through the director's dispatcher and checks who hears
 * them and in which order. Listeners hang on nodes of the scene, where the order of drawing
 * decides, or have a priority of their own. Most tests have listeners write their names into one
 * shared list and compare it with the order expected. The later tests change nodes and listeners
 * from inside a handler, which the dispatcher has to survive.
 */
#include "engine/input/EventDispatcher.h"

#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class Dispatch : public EngineTest {
protected:
    static EventDispatcher& events() { return director().events(); }

    static Node* childOf(Node* parent, int z = 0) {
        Node* child = Node::create();
        parent->addChild(child, z);
        return child;
    }

    /// Claims every touch, and notes what it hears.
    TouchListener* listener(const std::string& name, bool swallows = false) {
        auto* made = make<TouchListener>();
        made->swallows = swallows;
        // The comma notes the name and then answers true, which claims the touch; without a claim
        // the listener would hear no move and no end. The name is captured by value because the
        // listener outlives this call.
        made->began = [this, name](const Touch&) { return heard.push_back(name), true; };
        made->moved = [this, name](const Touch&) { heard.push_back(name + " moved"); };
        made->ended = [this, name](const Touch&) { heard.push_back(name + " ended"); };
        return made;
    }

    std::vector<std::string> heard;
};

TEST_F(Dispatch, TouchesAndKeysGoTopMostFirst) {
    Node* parent = childOf(scene());
    Node* lifted = childOf(scene(), -9);
    // The global order outweighs the local one, so this node comes first in spite of its -9.
    // Otherwise a later sibling goes before an earlier one, and a child before its parent unless
    // its own order is negative.
    lifted->setGlobalZOrder(1);
    const std::pair<const char*, Node*> nodes[] = {
        {"parent", parent}, {"behind", childOf(parent, -1)}, {"child", childOf(parent)},
        {"lifted", lifted}, {"later", childOf(scene())},
    };
    for (const auto& [name, node] : nodes) {
        events().addListener(listener(name), node);
        auto* keys = make<KeyListener>();
        keys->released = [this, name = name](Key) { heard.emplace_back(name); };
        events().addListener(keys, node);
    }
    events().addListenerWithPriority(listener("after"), 1);
    events().addListenerWithPriority(listener("before"), -1);

    game.back();
    // The exchange empties the list, so that the touch below is compared without the names that
    // the key left.
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("lifted", "later", "child", "parent", "behind"));
    game.down({1, 1});
    EXPECT_THAT(heard, ElementsAre("before", "lifted", "later", "child", "parent", "behind", "after"));
}

TEST_F(Dispatch, ATouchIsSharedDownToTheFirstThatSwallowsAndMovesOnlyWhenItMoves) {
    events().addListener(listener("floor"), childOf(scene()));
    events().addListener(listener("list", true), childOf(scene()));
    events().addListener(listener("item"), childOf(scene()));
    Node* paused = childOf(scene());
    // The top-most node would swallow the touch, but a paused node's listener neither hears nor
    // swallows anything.
    paused->pause();
    events().addListener(listener("paused", true), paused);

    // No touch with this id is down yet, so the move must be ignored. So must the one below that
    // stays at the same point.
    events().touchMove(0, {9, 9});
    game.down({1, 1});
    game.move({1, 1});
    game.move({2, 1});
    game.up();
    EXPECT_THAT(heard, ElementsAre("item", "list", "item moved", "list moved", "item ended", "list ended"));
}

TEST_F(Dispatch, OnlyUnclaimedTouchesReachTheMultiTouchListeners) {
    auto* first = make<TouchListener>();
    // Claims touch 0 and leaves touch 1, which the other listener then hears twice: when it begins
    // and when it ends. Both still count as down.
    first->began = [](const Touch& touch) { return touch.id == 0; };
    auto* rest = make<MultiTouchListener>();
    std::vector<int> ids;
    rest->began = rest->ended = [&](const std::vector<Touch>& touches) { ids.push_back(touches.at(0).id); };
    events().addListener(first, scene());
    events().addListener(rest, scene());

    game.down({1, 1}, 0);
    game.down({2, 2}, 1);
    EXPECT_EQ(events().getTouchesDown().size(), 2);
    game.up(0);
    game.up(1);
    EXPECT_THAT(ids, ElementsAre(1, 1));
}

TEST_F(Dispatch, AHandlerMayReplaceItselfAndDestroyNodes) {
    Node* below = childOf(scene());
    Node* above = childOf(scene());
    events().addListener(listener("below"), below);
    TouchListener* wrecker = listener("above");
    wrecker->ended = [&, name = std::string("a name too long to be stored in place")](const Touch&) {
        // Replaces the very function that is running. Its captured name is used afterwards, so the
        // dispatcher has to keep the function alive until it returns, just as it must keep the
        // removed node that is asked for its name.
        wrecker->ended = nullptr;
        below->removeFromParent();
        above->removeFromParent();
        heard.push_back(name + above->getName());
    };
    events().addListener(wrecker, above);
    game.step();

    const int nodes = Node::liveCount();
    game.tap(Vec2{1, 1});
    EXPECT_THAT(heard, ElementsAre("above", "below", "a name too long to be stored in place"));
    EXPECT_EQ(Node::liveCount(), nodes - 2);
}

TEST_F(Dispatch, CustomEventsAreSynchronousAndSkipWhatChangedMeanwhile) {
    const auto note = [this](const void* data) { heard.emplace_back(static_cast<const char*>(data)); };
    Listener* dropped = nullptr;
    events().addCustomListener("inner", note);
    events().addCustomListener("outer", [&](const void*) {
        // Captured by reference, because the listener is added after this one. It is removed
        // before its turn and must not be called, and the listener added below must wait for the
        // next event.
        events().removeListener(dropped);
        events().addCustomListener("outer", note);
        events().dispatchCustom("inner", "nested");
    });
    dropped = events().addCustomListener("outer", note);

    events().dispatchCustom("outer", "outer");
    EXPECT_THAT(heard, ElementsAre("nested"));
}

}  // namespace
