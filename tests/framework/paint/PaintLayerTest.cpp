/*
 * Paints through a mask with a simulated finger and checks the screen, the share of the mask
 * covered and the picture saved from it. Touches reach a separate layer, whose handlers pass
 * begin, move and end on to the painting layer. That layer shows the paint in a named render
 * texture and counts coverage on a named grid of cells. The mask sprite stays hidden in most
 * tests, so what is seen there is paint.
 */
#include "engine/scene/ColorLayer.h"
#include "engine/scene/RenderTexture.h"
#include "framework/DQSprite.h"
#include "framework/paint/GRCanvasLayer.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

constexpr Color4 kRed{255, 0, 0, 255};
constexpr Color4 kBlue{0, 0, 255, 255};
constexpr Color4 kHalfGreen{0, 200, 0, 128};
// Opaque, since it is compared with screen pixels, where bare places show the black backdrop.
constexpr Color4 kNothing{0, 0, 0, 255};

/// The mask is 405 x 300 and shaped like an L: its left 200 columns, and its bottom 100 rows. That is 32 cells, 16 of
/// them in the upper arm. It stands off-centre in a parent that is shifted and scaled, under a finger that paints.
class Painting : public EngineTest {
protected:
    // The parent is already in the scene through its initialiser. Half the mask's size is added to
    // the corner because a sprite is placed by its centre, so at(0, 0) is the mask's lower left.
    Painting() {
        parent->setScale(1.5f);
        mask = DQSprite::create(writeMask("red.png", kRed));
        mask->setPosition(kCorner + Vec2{202.5, 150});
        mask->setVisible(false);
        parent->addChild(mask);
        paint = GRCanvasLayer::create(mask);
        parent->addChild(paint);
        paint->createShowRenderTexture("wall", mask);
        paint->createCheckDividedRect(mask, "wall", 30, false, 1);

        auto* hand = add(DQLayer::create());
        // The handlers read tip and commits at each touch, so a test may change them after the
        // fixture is built.
        hand->setOnTouchAble([this](Node*, DQTouchEvent* event) {
            paint->doDrawnBegin(event->touch, "wall", tip);
            return true;
        });
        hand->setOnWillMoveTo([this](Node*, DQTouchEvent* event) {
            paint->doDrawnMoving(event->touch);
            return false;
        });
        hand->setOnTouchEnded([this](Node*, DQTouchEvent* event) { paint->doDrawnEnded(event->touch, commits); });
    }

    // Rows count from the top, so the first 200, which are narrow, form the upper arm. Pixels not
    // set are outside the mask.
    std::string writeMask(const std::string& file, Color4 color) {
        const Ref<Image> image = Image::create(405, 300);
        for (int row = 0; row < 300; ++row)
            for (int column = 0; column < (row < 200 ? 200 : 405); ++column) image->setPixel(column, row, color);
        image->saveToFile(scratch.path(file));
        return file;
    }

    /// A point of the mask, from its lower left corner, on the screen.
    Vec2 at(float x, float y) const { return parent->toWorldSpace(kCorner + Vec2{x, y}); }
    // The passes run through the middles of the four rows of 50-point cells, y 275 down to 125,
    // and turn at x 400, off the arm.
    void paintUpperArm() {
        game.stroke(
            {at(0, 275), at(400, 275), at(400, 225), at(0, 225), at(0, 175), at(400, 175), at(400, 125), at(0, 125)},
            1);
    }
    void paintFoot() { game.stroke({at(0, 25), at(400, 25), at(400, 75), at(0, 75)}, 1); }
    // Passing true asks for a check at once, whatever the throttle says.
    float covered() { return paint->getDrawnFinishedPercent("wall", true); }

    static constexpr Vec2 kCorner{60, 40};
    Node* parent = add(Node::create(), {200, 100});
    DQSprite* mask = nullptr;
    GRCanvasLayer* paint = nullptr;
    Vec2 tip;
    bool commits = true;
};

// The finger runs along y 200, but the tool's tip puts the paint higher and to the left: y 250 is
// red and (100, 190) is bare. The points at x 198 and 202 lie on either side of the arm's edge at
// 200. The second look comes after the lift and must find the same.
TEST_F(Painting, LandsAtTheToolsTipAndOnlyInsideTheMask) {
    tip = {-30, 50};
    game.down(at(80, 200));
    game.move(at(380, 200));
    for (int look = 0; look < 2; ++look) {
        EXPECT_THAT(pixel(at(50, 250)), IsColor(kRed));
        EXPECT_THAT(pixel(at(198, 250)), IsColor(kRed));
        EXPECT_THAT(pixel(at(202, 250)), IsColor(kNothing));
        EXPECT_THAT(pixel(at(100, 190)), IsColor(kNothing));
        EXPECT_THAT(pixel(at(50, 50)), IsColor(kNothing));
        game.up();
    }
}

TEST_F(Painting, CoverageCountsWhatWasPaintedAndAddsUpOverCheckedStrokes) {
    EXPECT_EQ(paint->getCanvasInfo("wall")->initialCount, 32);
    paint->setPenSize(0.5f);
    paintUpperArm();
    EXPECT_EQ(covered(), 0.5f);
    // Asking again must not count the same cells twice.
    EXPECT_EQ(covered(), 0.5f);

    paintFoot();
    // A new stroke starts before the foot was checked. A check looks at the latest stroke only and
    // adds it to what earlier checks found, so the foot is lost to the count until it is painted
    // again.
    game.tap(at(25, 275));
    EXPECT_EQ(covered(), 0.5f) << "the foot was never checked";
    paintFoot();
    EXPECT_EQ(covered(), 1);
}

TEST_F(Painting, TheChecksShareAThrottleAndTheFinishedTestStopsEarly) {
    paint->setPenSize(0.5f);
    paintFoot();
    // A false answer here strikes no cells off the list, which still holds all 32.
    EXPECT_FALSE(paint->isDrawnFinished("wall", 0.9f));
    EXPECT_EQ(paint->getCanvasInfo("wall")->cells.size(), 32);
    // The test for the end of a stroke neither waits for the throttle nor closes it, and looks at every cell.
    EXPECT_FALSE(paint->isDrawnFinishedNow("wall", 0.9f));
    // The list holds the cells still to be found: the foot took 16 of the 32, which is also why a
    // goal of 0.5 is met next.
    EXPECT_EQ(paint->getCanvasInfo("wall")->cells.size(), 16);
    EXPECT_TRUE(paint->isDrawnFinishedNow("wall", 0.5f));

    // Half is covered all along, yet after 0.4 and 0.8 the throttle is still closed and the
    // answers are 0 and false. After 1.2 it has opened. The percentage is held back by the earlier
    // finished test, so both use one throttle.
    game.wait(0.4);
    EXPECT_EQ(paint->getDrawnFinishedPercent("wall", false), 0);
    game.wait(0.4);
    EXPECT_FALSE(paint->isDrawnFinished("wall", 0.5f));
    game.wait(0.4);
    EXPECT_TRUE(paint->isDrawnFinished("wall", 0.5f));
}

// Half of the 300 points is the top three rows of 50, with four cells each in the arm: 12. The
// strokes go to "wall", yet the grid "top" counts them too.
TEST_F(Painting, AHeightFactorKeepsToTheUpperRows) {
    paint->createCheckDividedRect(mask, "top", 30, true, 0.5f);
    EXPECT_EQ(paint->getCanvasInfo("top")->initialCount, 12);
    paintUpperArm();
    EXPECT_EQ(paint->getDrawnFinishedPercent("top", true), 1);
}

TEST_F(Painting, AFineGridLeavesOutTheCellsOnTheFarEdgeAndCanBeFinished) {
    // 405 points wide: the middles of the last column of 10-point cells lie on the mask's right edge.
    paint->setCheckDividedRectSize(10, 10);
    paint->createCheckDividedRect(mask, "fine", 30, false, 1);
    EXPECT_EQ(paint->getCanvasInfo("fine")->initialCount, 20 * 20 + 10 * 40);

    paintFoot();
    // Needed between the strokes, as a check sees only the latest one; without it the foot would
    // never count.
    paint->getDrawnFinishedPercent("fine", true);
    paintUpperArm();
    EXPECT_EQ(paint->getDrawnFinishedPercent("fine", true), 1);
}

TEST_F(Painting, ErasingWipesAndCounts) {
    // Fills the wall with the whole mask first, so there is something to wipe.
    paint->drawnSpriteAllThingToRender("wall", true);
    paint->setCanvasBlendFuncState(false);
    paint->setPenSize(0.5f);
    paintUpperArm();
    EXPECT_THAT(pixel(at(100, 225)), IsColor(kNothing));
    EXPECT_THAT(pixel(at(100, 50)), IsColor(kRed));
    // Wiped cells count as covered, just as painted ones do.
    EXPECT_EQ(covered(), 0.5f);
}

// Half-transparent green over red leaves 255 x 127 / 255 = 127 red and adds 200 x 128 / 255 = 100
// green. Replacing drops the red, so only the 100 green remains over the black backdrop. The
// untouched middle stays red although the mask's texture has changed.
TEST_F(Painting, NewPaintCoversOrReplacesTheOld) {
    paint->drawnSpriteAllThingToRender("wall", true);
    mask->loadSpriteTexture(writeMask("green.png", kHalfGreen));
    game.drag(at(20, 250), at(180, 250));
    paint->setDrawnStyle(DrawnStyle::Replace);
    game.drag(at(20, 50), at(180, 50));

    EXPECT_THAT(pixel(at(100, 250)), IsColor({127, 100, 0, 255}));
    EXPECT_THAT(pixel(at(100, 150)), IsColor(kRed));
    EXPECT_THAT(pixel(at(100, 50)), IsColor({0, 100, 0, 255}));
}

TEST_F(Painting, AnUncommittedStrokeShowsOnlyUntilTheNext) {
    commits = false;
    game.drag(at(20, 250), at(180, 250));
    EXPECT_THAT(pixel(at(100, 250)), IsColor(kRed));
    // The start of this stroke wipes the uncommitted one. A tap has no move, so it leaves no paint
    // of its own either.
    game.tap(at(100, 50));
    EXPECT_THAT(pixel(at(100, 250)), IsColor(kNothing));
    EXPECT_THAT(pixel(at(100, 50)), IsColor(kNothing));
}

TEST_F(Painting, SavedAndLoadedItLooksTheSame) {
    // A coloured ground behind the paint makes a wrong alpha in the saved picture visible, which
    // black could hide.
    scene()->addChild(ColorLayer::create(kBlue), -1);
    mask->loadSpriteTexture(writeMask("green.png", kHalfGreen));
    game.drag(at(20, 280), at(300, 30));
    const Ref<Image> painted = game.screenshot();
    ASSERT_TRUE(paint->getRenderTextureByName("wall")->saveToFile("wall.png"));

    paint->removeFromParent();
    // With the layer gone and the mask still hidden, only the ground is left, so the next
    // screenshot owes nothing to the old paint.
    EXPECT_THAT(pixel(at(60, 245)), IsColor(kBlue));
    mask->loadSpriteTexture(saveFolder.path("wall.png"), false, false);
    mask->setVisible(true);
    const Ref<Image> loaded = game.screenshot();
    // The point lies on the stroke: 100 green from the paint, and 255 x 127 / 255 = 127 of the
    // blue behind it.
    EXPECT_THAT(pixel(at(60, 245)), IsColor({0, 100, 127, 255}));
    for (int row = 0; row < loaded->getHeight(); row += 7)
        for (int column = 0; column < loaded->getWidth(); column += 7)
            ASSERT_THAT(loaded->getPixel(column, row), IsColor(painted->getPixel(column, row)));
}

TEST_F(Painting, WhatWasNeverSetUpAnswersZero) {
    mask->setSpriteFileName("gone.png");
    paint->createCheckDividedRect(mask, "blank", 30, false, 1);
    const Touch touch;
    // No texture or grid has this name, and the whole run of begin, move and end must pass without
    // effect.
    paint->doDrawnBegin(&touch, "unknown", {});
    paint->doDrawnMoving(&touch);
    paint->doDrawnEnded(&touch, true);

    EXPECT_EQ(paint->getDrawnFinishedPercent("blank", true), 0);
    EXPECT_EQ(paint->getDrawnFinishedPercent("unknown", true), 0);
    // Even a goal of 0, which any share would meet, is not finished for an unknown name.
    EXPECT_FALSE(paint->isDrawnFinished("unknown", 0));
}

}  // namespace
