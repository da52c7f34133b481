/*
 * Checks how layers clip, measure and draw their children, mostly by reading pixels at chosen
 * points. The clip tests share one tree of nested layers and one list of spots with their colours,
 * used both for the window and for captured images. The later tests cover the space a clip area is
 * given in, the hit area computed from children, and the protected node that a layer keeps apart
 * from its ordinary children.
 */
#include "WidgetTest.h"
#include "bridge/DQUtils.h"
#include "engine/action/Actions.h"
#include "engine/scene/ColorLayer.h"
#include "framework/DQLayer.h"

using namespace engine;

namespace {

class Layers : public WidgetTest {
protected:
    /// A layer that would fill the screen with one colour, but for its clip area.
    static DQLayer* clipped(Color4 color, const Rect& area, bool inParentSpace = false) {
        DQLayer* layer = DQLayer::create();
        layer->addChild(ColorLayer::create(color));
        layer->setClipArea(area, inParentSpace);
        return layer;
    }

    /// Red in a square; green where a second square overlaps it; blue, drawn last, in its left column.
    static DQLayer* nestedClips() {
        // The outer clip runs from 100 to 300 on both axes. The green one reaches to 400 but may
        // show only up to 300, and the blue one at 500 lies wholly outside and must not appear.
        // The last strip starts at x 0 and shows only from 100 to 150.
        DQLayer* outer = clipped(kRed, {100, 100, 200, 200});
        outer->addChild(clipped(kGreen, {200, 200, 200, 200}));
        outer->addChild(clipped(kBlue, {500, 500, 100, 100}));
        outer->addChild(ColorLayer::create(kBlue, 150, 700));
        return outer;
    }

    static void expectNestedClips(const std::function<Color4(Vec2)>& colorAt, Color4 nothing) {
        // Most spots lie 5 points from an edge, so a slightly misplaced clip is noticed. The one
        // at (305, 295) is inside the green clip but outside the outer one.
        const std::pair<Vec2, Color4> spots[] = {{{195, 195}, kRed},    {{205, 205}, kGreen},  {{295, 295}, kGreen},
                                                 {{305, 295}, nothing}, {{550, 550}, nothing}, {{120, 120}, kBlue},
                                                 {{95, 120}, nothing}};
        for (const auto& [point, color] : spots) {
            EXPECT_THAT(colorAt(point), IsColor(color)) << testing::PrintToString(point);
        }
    }
};

TEST_F(Layers, NestedClipsShowTheirIntersectionInAnyWindow) {
    // The second window has other proportions than the first, so a clip that left out the view's
    // scaling would miss the spots.
    for (const Size window : {Size(1363, 768), Size(800, 500)}) {
        director().view().setFrameSize(window);
        DQLayer* clips = add(nestedClips());
        add(ColorLayer::create(kGreen, 50, 50), {900, 100});

        expectNestedClips([&](Vec2 point) { return pixel(point); }, kBackdrop);
        EXPECT_THAT(pixel({920, 120}), IsColor(kGreen)) << "what comes after is not clipped";
        clips->removeFromParent();
    }
}

TEST_F(Layers, NestedClipsShowTheirIntersectionInACapture) {
    director().view().setFrameSize({800, 500});
    DQLayer* page = add(DQLayer::create());
    page->addChild(nestedClips());

    const Rect area{50, 80, 600, 600};
    for (const bool screenPixels : {false, true}) {
        ASSERT_TRUE(DQUtils::captureScreen(page, area, screenPixels));
        const Image* capture = DQUtils::getLastScreenShotImage();
        const float scale = screenPixels ? director().view().getScale() : 1;
        const auto colorAt = [&](Vec2 point) {
            // Moves the point into the captured area, scales it, and counts rows from the top as
            // the image does. At scale 1, (120, 120) becomes column 70, 40 rows above the bottom
            // one.
            const Vec2 at = (point - area.origin) * scale;
            return capture->getPixel(static_cast<int>(at.x), capture->getHeight() - 1 - static_cast<int>(at.y));
        };
        // The first capture is of layers that were never on the screen.
        expectNestedClips(colorAt, {});
        // Draws the page once, so the second capture is of layers that have been on the screen.
        game.step();
    }
    DQUtils::releaseLastScreenShot();
}

// Both layers are shifted by 50. The red area is fixed in the parent and stays at 100 to 200; the
// green one moves along to 150 to 250.
TEST_F(Layers, AClipAreaInTheParentStaysPutWhileTheLayerMoves) {
    add(clipped(kRed, {100, 100, 100, 100}, true), {50, 0});
    add(clipped(kGreen, {100, 300, 100, 100}, false), {50, 0});
    EXPECT_THAT(pixel({110, 150}), IsColor(kRed));
    EXPECT_THAT(pixel({240, 150}), IsColor(kBackdrop));
    EXPECT_THAT(pixel({110, 350}), IsColor(kBackdrop));
    EXPECT_THAT(pixel({240, 350}), IsColor(kGreen));
}

TEST_F(Layers, TheHitAreaIsTheBoxAroundTheMixinChildren) {
    DQLayer* layer = add(DQLayer::create(), {10, 20});
    layer->addChild(ColorLayer::create(kRed, 5, 5));
    // A ColorLayer does not count towards the hit area, so without other children it is the full
    // screen size.
    EXPECT_EQ(layer->getContentRectInWorld(), Rect(10, 20, 1363, 768));

    for (const Vec2 position : {Vec2{100, 100}, Vec2{300, 200}}) {
        DQSprite* child = square();
        child->setPosition(position);
        child->setVisible(false);
        layer->addChild(child);
    }
    // Two squares of 100 centred at (100, 100) and (300, 200) span 50 to 350 by 50 to 250, even
    // while hidden. The layer's own (10, 20) is added for the world.
    EXPECT_EQ(layer->getContentRectInWorld(), Rect(60, 70, 300, 200));
    EXPECT_EQ(layer->getContentRectInNode(), Rect(50, 50, 300, 200));
}

TEST_F(Layers, TheProtectedNodeIsDrawnBetweenTheChildrenAndLivesWithItsHost) {
    DQLayer* layer = add(DQLayer::create(), {100, 100});
    // Each strip is narrower than the one drawn before it, so the three points show the order:
    // red, then the protected green, then blue.
    layer->addChild(ColorLayer::create(kRed, 300, 100), -1);
    layer->addChild(ColorLayer::create(kBlue, 100, 100), 0);
    Node* furniture = ColorLayer::create(kGreen, 200, 100);
    layer->getProtectedNode()->addChild(furniture);
    EXPECT_THAT(pixel({150, 150}), IsColor(kBlue));
    EXPECT_THAT(pixel({250, 150}), IsColor(kGreen));
    EXPECT_THAT(pixel({350, 150}), IsColor(kRed));

    // The protected node must survive this. Its content still runs actions and takes on the
    // layer's opacity until cascading is turned off.
    layer->removeAllChildren();
    layer->setOpacity(128);
    furniture->runAction(moveBy(0.1f, {0, 200}));
    game.wait(0.2);
    EXPECT_THAT(pixel({250, 350}), IsColor({0, 128, 0, 255}));
    layer->setCascadesOpacity(false);
    EXPECT_THAT(pixel({250, 350}), IsColor(kGreen));
}

}  // namespace
