/*
 * Follows the picture of a sprite through its states: not loaded, loaded at once or in the
 * background, swapped for a variant, missing, unloaded and cloned. The fixture writes pictures of
 * known size and colour to the scratch folder; the tests name these files and read sizes and
 * pixels to see which one is shown. An unloaded sprite shows base/none.png, so a size of 2 x 2
 * means that nothing has been loaded yet.
 */
#include "WidgetTest.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/SpriteFrameCache.h"
#include "framework/DQLayer.h"
#include "framework/DQSpriteImageView.h"

using namespace engine;

namespace {

constexpr Vec2 kSpot{300, 300};

class Sprites : public WidgetTest {
protected:
    Sprites() {
        picture("base/none.png", {}, 2, 2);
        picture("red.png", kRed);
        picture("red_down.png", kGreen);
        picture("blue.png", kBlue, 60, 40);
    }
};

TEST_F(Sprites, ANewPictureChangesTheSizeAndKeepsTheLook) {
    DQLayer* layer = add(DQLayer::create());
    DQSprite* sprite = DQSprite::spriteWithoutLoad("blue.png");
    layer->addChild(sprite);
    sprite->setAnchorPoint({0, 1});
    sprite->setOpacity(90);
    sprite->setFlippedX(true);
    EXPECT_FALSE(sprite->isSpriteLoaded());

    // The call on the layer reaches its child sprite. With false the picture is loaded at once, so
    // its size can be read on the next line.
    layer->loadSpriteTexture(false);
    EXPECT_EQ(sprite->getContentSize(), Size(60, 40));
    EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0, 1));
    EXPECT_EQ(sprite->getOpacity(), 90);
    EXPECT_TRUE(sprite->isFlippedX());

    layer->unloadSpriteTexture();
    EXPECT_FALSE(layer->isVisible() || sprite->isSpriteLoaded());
    EXPECT_EQ(sprite->getContentSize(), Size(2, 2));
    EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0, 1));
}

TEST_F(Sprites, ASpriteOfAFrameSwapsBetweenFramesAndClonesToTheWholeSheet) {
    Texture* sheet = TextureCache::instance().addImage("red.png");
    SpriteFrameCache::instance().addSpriteFrame(SpriteFrame::create(sheet, {0, 0, 10, 20}), "tile.png");
    SpriteFrameCache::instance().addSpriteFrame(SpriteFrame::create(sheet, {10, 0, 30, 40}), "tile_down.png");
    DQSprite* sprite = DQSprite::createWithSpriteFrameName("tile.png");
    sprite->setAnchorPoint({0, 1});

    // The suffix goes in front of the extension: tile.png becomes tile_down.png, the frame of 30 x
    // 40.
    sprite->loadSpriteTextureAddSuffix("_down", "", true);
    EXPECT_EQ(sprite->getContentSize(), Size(30, 40));
    sprite->loadSpriteTexture("blue.png");
    EXPECT_EQ(sprite->getContentSize(), Size(30, 40)) << "its names are those of frames, not of files";
    sprite->unloadSpriteTexture();
    sprite->loadSpriteTexture("tile.png");
    EXPECT_EQ(sprite->getContentSize(), Size(10, 20));
    EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0, 1));
    // The clone shows all of red.png, 100 x 100, and not the frame of 10 x 20.
    EXPECT_EQ(sprite->clone(true, true)->getContentSize(), Size(100, 100));
}

TEST_F(Sprites, AMissingFileFailsCreationAndLeavesAShownPictureAlone) {
    EXPECT_EQ(DQSprite::create("nowhere.png"), nullptr);
    EXPECT_EQ(DQSprite::createWithSpriteFrameName("nowhere"), nullptr);
    EXPECT_EQ(DQSpriteImageView::create("nowhere.png"), nullptr);

    for (DQSprite* sprite :
         std::initializer_list<DQSprite*>{DQSprite::create("red.png"), DQSpriteImageView::create("red.png")}) {
        add(sprite, kSpot)->loadSpriteTexture("nowhere.png");
        EXPECT_THAT(pixel(kSpot), IsColor(kRed));
        EXPECT_TRUE(sprite->isSpriteLoaded());
        // The new name is taken over even though the old picture stays on the screen.
        EXPECT_EQ(sprite->getSpriteFileName(), "nowhere.png");
        // Both sprites sit on the same spot, so the first is hidden before the second is looked
        // at.
        sprite->setVisible(false);
    }
}

TEST_F(Sprites, ASavedPictureIsNotMultipliedByAlphaAgain) {
    // Red 128 at alpha 128 gives 128 * 128 / 255 = 64 when it is multiplied by its alpha, and
    // stays 128 when the file counts as multiplied already. Each case has its own file, so that
    // none is served by the texture of another.
    add(DQSprite::create(picture("a.png", {128, 0, 0, 128}), true), {100, 100});
    add(DQSprite::create(picture("b.png", {128, 0, 0, 128}), false), {300, 100});
    add(DQSprite::create(), {500, 100})->loadSpriteTexture(picture("c.png", {128, 0, 0, 128}), false, false);
    EXPECT_THAT(pixel({100, 100}), IsColor({64, 0, 0, 255}));
    EXPECT_THAT(pixel({300, 100}), IsColor({128, 0, 0, 255}));
    EXPECT_THAT(pixel({500, 100}), IsColor({128, 0, 0, 255}));
}

TEST_F(Sprites, ABackgroundLoadHoldsItsSpriteUntilItEndsEitherWay) {
    scratch.write("damaged.png", "not a picture");
    const int nodesBefore = Node::liveCount();
    // These sprites have no parent, so only the running load keeps them alive. One load succeeds,
    // one finds no file and one cannot decode it.
    for (const char* file : {"blue.png", "nowhere.png", "damaged.png"}) {
        DQSprite::spriteWithoutLoad(file)->loadSpriteTexture(true);
    }
    DQSprite* shown = add(DQSprite::spriteWithoutLoad("red.png"), kSpot);
    shown->loadSpriteTexture(true);
    shown->loadSpriteTexture(true);
    EXPECT_EQ(shown->getContentSize(), Size(2, 2));

    game.wait(0.2);
    EXPECT_THAT(pixel(kSpot), IsColor(kRed));
    // The one node more is the shown sprite; the other three went when their loads ended. Its
    // single reference below is its parent's, so both of its loads have let go.
    EXPECT_EQ(Node::liveCount(), nodesBefore + 1);
    EXPECT_EQ(shown->getReferenceCount(), 1);
}

TEST_F(Sprites, ALateBackgroundLoadDoesNotReplaceANewerPicture) {
    DQSprite* sprite = add(DQSprite::create(), kSpot);
    sprite->loadSpriteTexture("red.png", true);
    // The red picture is asked for first but arrives last, and it has to be dropped because the
    // blue one was set in the meantime.
    sprite->loadSpriteTexture("blue.png");
    game.wait(0.2);
    EXPECT_THAT(pixel(kSpot), IsColor(kBlue));
}

TEST_F(Sprites, PressedSelectedAndDisabledSpritesShowTheirVariants) {
    DQSprite* sprite = add(DQSprite::create("red.png"), kSpot);
    sprite->setName("brush");
    sprite->setClickAble(true);
    // The suffix comes from a temporary string that is gone after this statement, so the press
    // below works only if the sprite keeps its own copy.
    sprite->noClickMoveEffect()->setSelectedSpriteSuffix(std::string("_down").c_str());

    game.down(kSpot);
    EXPECT_THAT(pixel(kSpot), IsColor(kGreen));
    game.up();
    EXPECT_THAT(pixel(kSpot), IsColor(kRed));

    sprite->setIsSelected(true);
    game.tap(kSpot);
    // A selected sprite keeps its variant after the tap, where an unselected one goes back to
    // red.png.
    EXPECT_EQ(sprite->getSpriteFileName(), "red_down.png");

    sprite->setNormalFileName("red.png");
    sprite->setDisabledFileName("blue.png");
    sprite->setEnabled(false);
    // Stops the test here if the list is empty, before its first entry is read.
    ASSERT_EQ(game.nodes().size(), 1u);
    EXPECT_EQ(game.nodes()[0].picture, "blue.png");
    EXPECT_EQ(game.nodes()[0].enabled, false);
    sprite->setEnabled(true);
    EXPECT_THAT(pixel(kSpot), IsColor(kRed));
}

TEST_F(Sprites, AnImageViewStretchesItsPictureAndCanKeepItsSize) {
    DQSpriteImageView* view = add(DQSpriteImageView::create("red.png"), kSpot);
    EXPECT_EQ(view->clone(false, false)->getContentSize(), Size(100, 100));

    // The first size set from here on is the one that is kept: the later 300 x 300 and the new
    // picture of 60 x 40 do not change it. The view therefore ends 100 from its middle, between
    // the points at 95 and 105, and so does its clone.
    view->keepContentSize(true);
    view->setContentSize({200, 100});
    view->setContentSize({300, 300});
    view->loadSpriteTexture("blue.png", true);
    add(view->clone(false, false), {700, 300});
    for (const Vec2 middle : {kSpot, Vec2{700, 300}}) {
        EXPECT_THAT(pixel(middle + Vec2{95, 45}), IsColor(kBlue));
        EXPECT_THAT(pixel(middle + Vec2{105, 45}), IsColor(kBackdrop));
    }

    view->setGrayEnabled(true);
    // Blue weighs 0.114 in the grey sum, and 0.114 * 255 gives 29.
    EXPECT_THAT(pixel(kSpot), IsColor({29, 29, 29, 255}));
}

TEST_F(Sprites, AnImageViewWithCapsKeepsItsBorderThin) {
    const Ref<Image> frame = Image::create(30, 30, kRed);
    // Fills the 20 x 20 pixels in the middle, one row after another, which leaves a red border of
    // 5.
    for (int i = 0; i < 400; ++i) frame->setPixel(5 + i % 20, 5 + i / 20, kGreen);
    ASSERT_TRUE(frame->saveToFile(scratch.path("frame.png")));

    DQSpriteImageView* view = add(DQSpriteImageView::create("frame.png"), kSpot);
    view->setContentSize({300, 300});
    // The view begins at 150 and is ten times as wide as its picture, so the border has grown to
    // 50 and still covers 170.
    EXPECT_THAT(pixel({170, 300}), IsColor(kRed));
    view->setCapInsets({10, 10, 10, 10});
    view->setScale9Enabled(true);
    // With caps of 10 the edges keep their own size, so the border is 5 wide again: 152 is red and
    // 170 is green.
    EXPECT_THAT(pixel({170, 300}), IsColor(kGreen));
    EXPECT_THAT(pixel({152, 300}), IsColor(kRed));
}

}  // namespace
