/*
 * Shows the guide layer over a scene and judges it by the pixels it leaves, the taps it lets
 * through, how often its mask texture is drawn and how much memory it holds. The tests set the
 * layer's mask and spotlight directly, then let frames pass before they look, since a change shows
 * only once a frame has been drawn.
 */
#include "app/GRUtils.h"
#include "engine/action/Actions.h"
#include "engine/render/Texture.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/RenderTexture.h"
#include "framework/DQSprite.h"
#include "player/PlayerGuideLayer.h"
#include "support/EngineTest.h"
#include "support/Memory.h"

using namespace engine;

namespace {

using Guide = EngineTest;

TEST_F(Guide, DarkensAllButItsSpotlightWhichTakesTheTap) {
    add(ColorLayer::create(withAlpha(kWhite)));
    PlayerGuideLayer* guide = add(PlayerGuideLayer::create());
    game.step();
    EXPECT_EQ(pixel({50, 50}).r, 255);

    const Vec2 spot{300, 600};
    // A picture that cannot be found must do no harm to the one set after it.
    guide->changeShowMaskSprite("no/such/picture.png");
    guide->changeShowMaskSprite("game/ui/quan.png");
    guide->maskLayer->setOpacity(150);
    guide->showMaskSprite->setPosition(spot);
    guide->showMaskSprite->setScale(0.35f);
    game.step();
    EXPECT_EQ(pixel(spot).r, 255);
    // White under a black mask of opacity 150 leaves 255 - 150 = 105. The height 168 is 600
    // mirrored in a window 768 high, so a mask drawn upside down would show up here.
    EXPECT_NEAR(pixel({300, 168}).r, 255 - 150, 1);
    EXPECT_NEAR(pixel({400, 600}).r, 255 - 150, 1);

    int taps = 0;
    guide->showMaskSprite->setInvisibleTouchAble(true);
    guide->showMaskSprite->setOnClick([&](Node*, DQTouchEvent*) { ++taps; });
    game.tap(spot);
    game.tap(Vec2(700, 300));
    EXPECT_EQ(taps, 1);
}

TEST_F(Guide, DrawsItsMaskAgainOnlyWhenItsDarknessOrSpotlightChanges) {
    add(ColorLayer::create(withAlpha(kWhite)));
    PlayerGuideLayer* guide = add(PlayerGuideLayer::create());
    guide->changeShowMaskSprite("game/ui/quan.png");
    guide->showMaskSprite->setScale(0.35f);
    guide->darken(0.5f);
    game.wait(1);
    // The stamp changes when the texture is drawn to, so an equal stamp means that no drawing took
    // place.
    const auto drawn = [guide] { return guide->maskTexture->getTexture()->getContentsStamp(); };
    const std::uint64_t still = drawn();
    game.wait(1);
    EXPECT_EQ(drawn(), still);

    const Vec2 spot{900, 300};
    guide->showMaskSprite->setPosition(spot);
    game.step();
    EXPECT_NE(drawn(), still);
    EXPECT_EQ(pixel(spot).r, 255);
    EXPECT_NEAR(pixel(GRUtils::getWinSizeMidPos()).r, 255 - 150, 1) << "where it was";
}

// While its spotlight moves it paints its picture every frame, which the host must send off as a window's present does.
TEST_F(Guide, StaysTheSameSizeWhileItIsShown) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the address sanitizer holds on to what has been freed";
#endif
    constexpr double kMostGrowthMegabytes = 30;  // Unsent, twenty seconds of its frames hold about a hundred.
    PlayerGuideLayer* guide = add(PlayerGuideLayer::create());
    guide->changeShowMaskSprite("game/ui/quan.png");
    // Goes 40 to the right and back without end, so the mask has to be drawn anew all the time.
    guide->showMaskSprite->runAction(repeatForever(sequence(moveBy(1, {40, 0}), moveBy(1, {-40, 0}))));
    guide->darken(0.5f);
    game.wait(1);
    const double before = residentMegabytes();
    game.wait(20);
    EXPECT_LE(residentMegabytes() - before, kMostGrowthMegabytes);
}

}  // namespace
