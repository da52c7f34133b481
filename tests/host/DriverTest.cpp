/*
 * Plays a scene through `game`, by node name, by position and at random, and checks what arrives.
 * listen turns each touch into a line of text in `heard`, which the tests compare in order. addBox
 * places red squares of 100 by 100 at known corners, so expected touches and pixels can be worked
 * out by hand. After a restart the monkey test calls both again before it plays.
 */
#include "engine/core/Clock.h"
#include "engine/core/Text.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/Image.h"
#include "engine/scene/ColorLayer.h"
#include "host/headless/Monkey.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::Contains;
using testing::ElementsAre;

namespace {

constexpr Color4 kRed{255, 0, 0, 255};

class Driving : public EngineTest {
protected:
    /// Writes down every touch in `heard`.
    void listen() {
        auto* listener = make<TouchListener>();
        // Builds one callback for each phase; %g drops needless decimals, so a touch at 150.0,
        // 150.0 reads "down 150,150".
        const auto note = [this](const char* what) {
            return [this, what](const Touch& touch) {
                heard.push_back(format("%s %g,%g", what, touch.location.x, touch.location.y));
                return true;
            };
        };
        listener->began = note("down");
        listener->moved = note("move");
        listener->ended = note("up");
        listener->cancelled = note("cancel");
        director().events().addListener(listener, scene());
    }

    static Node* addBox(Node* parent, const std::string& name, Vec2 corner, int z = 0) {
        Node* box = ColorLayer::create(kRed, 100, 100);
        box->setName(name);
        box->setPosition(corner);
        parent->addChild(box, z);
        return box;
    }

    std::vector<std::string> heard;
};

TEST_F(Driving, ANameMeansTheTopMostVisibleNodeOnTheScreen) {
    listen();
    Node* top = addBox(scene(), "ok", {100, 100}, 2);
    addBox(scene(), "ok", {300, 100}, 1);
    // Stands at x 100 + 400 = 500 and, with its negative z, is drawn before its parent, which
    // therefore stays on top.
    addBox(top, "ok", {400, 0}, -1);
    // Has the highest z of the visible boxes named "ok", but lies off the screen and must be
    // passed over.
    addBox(scene(), "ok", {5000, 100}, 3);
    Node* hidden = addBox(scene(), "dialog", {700, 100}, 4);
    hidden->setVisible(false);
    addBox(hidden, "ok", {});
    // Covers x -80 to 20. The tap lands in the middle of the visible part, 0 to 20, hence "down
    // 10,50".
    addBox(scene(), "peeking", {-80, 0});
    addBox(scene(), "away", {-500, 0});

    EXPECT_TRUE(game.tap("ok"));
    EXPECT_TRUE(game.tap("peeking"));
    for (const char* name : {"dialog", "away", "nobody"}) EXPECT_FALSE(game.tap(name)) << name;
    EXPECT_THAT(heard, ElementsAre("down 150,150", "up 150,150", "down 10,50", "up 10,50"));

    // The nodes come in drawing order: z 0 as added, then 300, then the child at 500 before its
    // parent at 100, then 5000. Off-screen boxes are listed, hidden ones are not.
    std::vector<float> order;
    for (const NodeInfo& node : game.nodes()) order.push_back(node.box.minX());
    EXPECT_THAT(order, ElementsAre(-80, -500, 300, 500, 100, 5000));
}

TEST_F(Driving, AStrokeMovesEachFrameAndTheBackgroundCancelsIt) {
    listen();
    game.drag({0, 10}, {30, 10}, 0.05);
    game.down({5, 5});
    game.background();
    game.foreground();
    // The cancel already ended this touch, so nothing more is heard.
    game.up();
    EXPECT_THAT(heard, ElementsAre("down 0,10", "move 10,10", "move 20,10", "move 30,10", "up 30,10", "down 5,5",
                                   "cancel 5,5"));
}

TEST_F(Driving, AShotIsUprightAtAnySizeAndTakesNoTime) {
    options.size = {2726, 1536};
    restart();
    // The box fills y 668 to 768, the top left corner of the scene. At 1536 pixels high the scale
    // is 2, so it covers the first 200 pixels each way: 195 is red, 205 is black. An upside-down
    // picture would fail here.
    addBox(scene(), "corner", {0, 668});
    const double before = Clock::seconds();

    ASSERT_TRUE(game.shot(scratch.path("shot.png")));
    EXPECT_EQ(Clock::seconds(), before);
    const Ref<Image> shot = Image::load("shot.png");
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->getWidth(), 2726);
    EXPECT_EQ(shot->getPixel(195, 195), kRed);
    EXPECT_EQ(shot->getPixel(205, 205), withAlpha(kBlack));
    EXPECT_EQ(pixel({50, 700}), kRed);
    EXPECT_FALSE(game.shot(scratch.path("no/such/folder.png")));
}

TEST_F(Driving, TheMonkeyRepeatsItselfFromItsSeed) {
    const auto play = [this](unsigned seed) {
        restart();
        listen();
        addBox(scene(), "toy", {600, 300});
        Monkey(game, seed).play(30);
        EXPECT_FALSE(game.isDown() || game.isInBackground());
        // Hands over the touches and empties `heard`, so the next run starts from nothing.
        return std::exchange(heard, {});
    };
    const std::vector<std::string> first = play(1);
    // Touches on the toy have x from 600 to 700 and so mostly begin with 6.
    EXPECT_THAT(first, Contains(testing::StartsWith("down 6")).Times(testing::Gt(10)));
    EXPECT_EQ(play(1), first);
    EXPECT_NE(play(2), first);
}

}  // namespace
