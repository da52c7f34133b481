/*
 * Draws on a canvas with a simulated finger or with direct line calls, then reads single pixels
 * back to see where ink fell. The fixture puts one canvas in the scene and gives it a pen, and
 * tests switch modes on either before they draw. Colour cycling is asked of the pen alone, and the
 * stroke geometry is tested on plain points without a canvas.
 */
#include "engine/render/Renderer.h"
#include "framework/paint/DQCanvas.h"
#include "framework/paint/DQPenDouble.h"
#include "framework/paint/Strokes.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

constexpr Color4 kClear{0, 0, 0, 0};
constexpr Color4 kInk{255, 255, 255, 255};
constexpr Color4 kRed{255, 0, 0, 255};

/// A canvas of 300 x 200 at the origin, with a square pen of two points.
class Canvas : public EngineTest {
protected:
    // The initialisers of canvas and pen have already run here, canvas first, and the base's
    // scratch folder is older than both.
    Canvas() {
        canvas->setPen(pen);
        canvas->setTouchDrawEnabled(true);
    }
    // The mode is static, so a test that left it off would change the tests after it in the same
    // process.
    ~Canvas() override { DQCanvas::setUseRenderQueueMode(true); }

    std::string stampFile(const std::string& file, int width, int height, Color4 color) {
        Image::create(width, height, color)->saveToFile(scratch.path(file));
        return file;
    }

    // Image rows count down from the top, canvas points up from the bottom: on a canvas 200 high,
    // y 50 is row 149.
    static Color4 inkAt(DQCanvas* of, int x, int y) {
        const Ref<Image> picture = of->getCanvasImageNew();
        return picture->getPixel(x, picture->getHeight() - 1 - y);
    }
    Color4 inkAt(int x, int y) { return inkAt(canvas, x, y); }

    DQCanvas* canvas = add(DQCanvas::create(300.7f, 200.2f));
    DQPen* pen = DQPen::create(stampFile("dot.png", 2, 2, kInk));
};

// Stamps two points wide at 10, 14, 18 and 22 fill columns 9-10, 13-14, 17-18 and 21-22. The move
// to 20 leaves two points over, which the move to 23 uses up to reach 22; the next stamp would
// fall at 26, past the lift.
TEST_F(Canvas, StampsFallEveryStepAndCarryOverWithinAStroke) {
    for (const bool queued : {true, false}) {
        DQCanvas::setUseRenderQueueMode(queued);
        canvas->clear(0, 0, 0, 0);
        pen->setDrawStep(4);
        // A step of 0 is ignored: the row below still shows stamps four points apart.
        pen->setDrawStep(0);
        game.down({10, 50});
        for (const int x : {20, 23, 24}) game.move({x, 50});
        game.up();

        std::string row;
        for (int x = 8; x < 28; ++x) row += inkAt(x, 50).a ? '#' : '.';
        EXPECT_EQ(row, ".##..##..##..##.....") << "queued: " << queued;
    }
}

TEST_F(Canvas, AMoveCostsTheSameHoweverLongTheStrokeIs) {
    canvas->beginContinuousLine(true);
    const int nodes = Node::liveCount();
    for (int move = 0; move < 50; ++move) {
        director().renderer().beginFrame(director().view());
        canvas->beginDraw();
        canvas->drawLine({0, 9}, {move % 2 ? 0 : 100, 9});
        // From 0 to 100 with a stamp on each point makes 101, both ends counted. Later lines go on
        // from where the last one ended, not from the start passed in, and leave out that shared
        // point.
        EXPECT_EQ(pen->getBatchIndex() + 1, move == 0 ? 101 : 100);
        canvas->endDraw();
        EXPECT_EQ(director().renderer().getDrawCallCount(), 1);
    }
    EXPECT_EQ(Node::liveCount(), nodes);
}

TEST_F(Canvas, AFingerIsRefusedOutsideAndWhileAnotherDraws) {
    // With y flipped on a canvas 200 high, a touch at y 10 inks y 190.
    canvas->setTouchDrawFlipY(true);
    // A stroke that begins outside stays refused after it enters the canvas, though it passes x
    // 150.
    game.drag({400, 10}, {100, 10});
    EXPECT_EQ(inkAt(150, 190), kClear);

    game.down({50, 10});
    game.down({80, 10}, 1);
    game.up();
    EXPECT_EQ(inkAt(50, 190), kInk);
    EXPECT_EQ(inkAt(80, 190), kClear);
}

TEST_F(Canvas, AStrokeOnlyStrokeVanishesAndASmoothOneIsRedrawnAsACurve) {
    const auto drawCorner = [this] { game.stroke({{20, 20}, {220, 20}, {220, 180}}, 0.6); };
    canvas->setTouchDrawEnabled(true, true);
    game.down({20, 20});
    EXPECT_EQ(pixel({20, 20}), kInk);
    game.up();
    EXPECT_EQ(inkAt(20, 20), kClear);

    canvas->setTouchDrawEnabled(true, false, true);
    drawCorner();
    EXPECT_THAT(canvas->getTouchDrawSmoothPoints(), ElementsAre(IsAt({20, 20}), IsAt({220, 20}), IsAt({220, 180})));
    EXPECT_GT(inkAt(220, 20).a, 0);
    // A straight leg would have inked this point; the curve bulges away from it towards y 8.
    EXPECT_EQ(inkAt(140, 20), kClear);
    EXPECT_GT(inkAt(140, 8).a, 0) << "the curve swings out before the corner";
}

// Turned upright, the 40 x 4 dash reaches 20 points before the start, to y 30, but only 2 to
// either side. Unturned it would miss (50, 35) and cover (60, 75).
TEST_F(Canvas, ATurningPenFollowsTheStrokeAndStillStampsATap) {
    canvas->setPen(pen = DQPen::create(stampFile("dash.png", 40, 4, kInk)));
    pen->setPenAutoRotate(true);
    canvas->setTouchDrawEnabled(true, false, true);
    game.drag({50, 50}, {50, 100}, 0.1);
    EXPECT_EQ(inkAt(50, 35), kInk);
    EXPECT_EQ(inkAt(60, 75), kClear);

    game.tap(Vec2{200, 100});
    EXPECT_EQ(inkAt(200, 100), kInk);
}

TEST_F(Canvas, ADoublePensInnerStrokeLiesOverAllOfItsOuter) {
    canvas->setPen(DQPenDouble::create(stampFile("glow.png", 20, 20, kRed), 255, "dot.png"));
    game.stroke({{20, 100}, {200, 100}, {100, 50}, {100, 150}}, 1);
    // This point is on the first leg's inner line, yet under the glow of the last leg, which spans
    // x 90 to 110. It stays white only if the inner stroke is laid down after the whole outer one.
    EXPECT_EQ(inkAt(105, 100), kInk);
    EXPECT_EQ(inkAt(50, 105), kRed);
}

TEST_F(Canvas, UndoGoesBackAsFarAsItsLimitAndLeavesTheCanvasDrawable) {
    using enum CanvasUndoType;
    std::vector<CanvasUndoType> reports;
    canvas->setOnUndoChanged([&](DQCanvas*, CanvasUndoType type) { reports.push_back(type); });
    canvas->setEnableUndo(true, 2);
    for (const int x : {10, 20, 30}) game.tap(Vec2{x, 10});

    // With room for two steps, the third tap pushed out the first one's, so two undos succeed and
    // the mark at x 10 can no longer be taken back.
    EXPECT_TRUE(canvas->undo() && canvas->undo());
    EXPECT_FALSE(canvas->undo());
    game.tap(Vec2{40, 10});
    canvas->clearUndo(true);
    // Each tap reports once, a full list giving PushedOutOldest in place of Pushed, and the failed
    // undo reports nothing.
    EXPECT_THAT(reports, ElementsAre(Pushed, Pushed, PushedOutOldest, Undone, Undone, Pushed, Cleared));
    // The extra parentheses keep the commas in the braces from splitting the macro's arguments.
    EXPECT_THAT((std::vector{inkAt(10, 10), inkAt(20, 10), inkAt(30, 10), inkAt(40, 10)}),
                ElementsAre(kInk, kClear, kClear, kInk));
    EXPECT_TRUE(logged("pushUndo: pop first: 1"));
}

TEST_F(Canvas, ResizingCloningAndUndoingKeepThePictureUprightAndCentred) {
    canvas->setEnableUndo(true, 5);
    game.tap(Vec2{10, 20});
    game.tap(Vec2{90, 20});
    pen->setPenSize(3);
    // Growing by 100 each way shifts the centred picture by 50: (10, 20) becomes (60, 70) and (90,
    // 20) becomes (140, 70). The undo step was kept at the old size and must shift alike.
    canvas->setCanvasSize(400, 300);
    // Wider than any texture, so the size stays 400 x 300.
    canvas->setCanvasSize(Texture::getMaxSize() + 1, 300);
    canvas->undo();

    DQCanvas* copy = canvas->clone(true, true);
    EXPECT_EQ(inkAt(copy, 60, 70), kInk);
    EXPECT_EQ(inkAt(copy, 140, 70), kClear);
    EXPECT_EQ(copy->getPen()->getPenTextureSize(), 6);
    EXPECT_TRUE(copy->isEnableUndo() && copy->isTouchDrawEnabled());
}

TEST_F(Canvas, SmoothColoursGoRoundTheList) {
    EXPECT_EQ(pen->getNextSmoothPenColor(), kWhite);
    pen->setPenColorArray({{0, 0, 0}, {101, 0, 0}});
    pen->setSmoothPenColorEveryPoint(true, 2);
    pen->setSmoothPenColor(0, 0);
    std::vector<int> reds;
    for (int stamp = 0; stamp < 7; ++stamp) reds.push_back(pen->getNextSmoothPenColor().r);
    // The leg from 0 to 101 runs 0, 50, 101 and the way back 101, 50, 0, so each end shows twice
    // at a turn. The first 0 is the starting position, already passed.
    EXPECT_THAT(reds, ElementsAre(50, 101, 101, 50, 0, 0, 50));

    // Four steps back from the start of the six-step cycle 0, 50, 101, 101, 50, 0 is its third
    // entry.
    pen->setSmoothPenColor(0, -4);
    EXPECT_EQ(pen->getPenColor().r, 101);
}

TEST(Strokes, HandlesShortenWithTheCorner) {
    // On a straight run the handle is a third of the leg: 30 + 30 / 3 = 40.
    EXPECT_THAT(strokes::handlesAt({0, 0}, {30, 0}, {60, 0}, 0).outgoing, IsAt({40, 0}));
    // The path nearly doubles back here, so the handle shrinks onto the corner.
    EXPECT_THAT(strokes::handlesAt({0, 0}, {100, 0}, {0, 5}, 0).incoming, IsAt({100, 0}));
    // Coinciding points have no direction, and the handle must stay on the point.
    EXPECT_THAT(strokes::handlesAt({7, 7}, {7, 7}, {7, 7}, 0.5f).incoming, IsAt({7, 7}));
    EXPECT_THAT(strokes::keyPoints({{0, 0}, {50, 0}, {50, 50}}), ElementsAre(Vec2(0, 0), Vec2(50, 50)));
}

}  // namespace
