/*
 * Taps, presses and drags on a button in a running game and checks its scale, position, clicks,
 * sounds and title. The buttons are shown at half size, so an animation that returned to a scale
 * of 1 would be noticed. Waits are chosen to land either inside an animation or after its end.
 */
#include "WidgetTest.h"
#include "bridge/DQUtils.h"
#include "engine/scene/Label.h"
#include "framework/DQButton.h"
#include "support/SilentMp3.h"

using namespace engine;

namespace {

constexpr Vec2 kSpot{300, 300};

class Buttons : public WidgetTest {
protected:
    /// Half its picture's size, so that every animation has to go by the saved scale.
    DQButton* addButton(DQButton::ClickAniType type) {
        DQButton* button = DQButton::create(picture("button.png", kRed, 200, 200));
        button->setScale(0.5f);
        button->setClickAniType(type);
        button->setOnClick([this](Node*, DQTouchEvent*) { ++clicks; });
        return add(button, kSpot);
    }

    // As a Vec2, so that IsAt can compare both scales at once; a squash changes them differently.
    static Vec2 scaleOf(const Node* node) { return {node->getScaleX(), node->getScaleY()}; }

    int clicks = 0;
};

TEST_F(Buttons, APulseSwallowsClicksUntilItIsOver) {
    scratch.write("pop.mp3", silentMp3(0.2));
    DQUtils::addEffect("pop.mp3");
    DQButton* button = addButton(DQButton::ClickAniType::Pulse);
    button->setClickSoundName("pop");

    game.tap(kSpot);
    game.wait(5 / 60.0);
    // Five frames in, the pulse is near its peak, 0.5 * 1.2. The tap that follows must add neither
    // a click nor a sound.
    EXPECT_NEAR(button->getScale(), 0.6f, 0.02f);
    game.tap(kSpot);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(game.events().sounds.size(), 1u);

    game.wait(0.6);
    EXPECT_THAT(scaleOf(button), IsAt({0.5f, 0.5f}));
    game.tap(kSpot);
    EXPECT_EQ(clicks, 2);
    // The effects are registered statically and would otherwise outlast this test.
    DQUtils::clearAllEffect();
}

TEST_F(Buttons, ASquashFollowsTheFingerOutAndInWithoutMoving) {
    DQButton* button = addButton(DQButton::ClickAniType::PressSquash);
    // 1.1 times the saved width and 0.8 times the saved height, each from 0.5.
    const Vec2 squashed{0.55f, 0.4f};
    // Moves the finger and waits until the animation this sets off has come to rest.
    const auto restAt = [&](Vec2 point) {
        game.move(point);
        game.wait(0.7);
        return scaleOf(button);
    };

    game.down(kSpot);
    EXPECT_THAT(restAt({305, 300}), IsAt(squashed));
    EXPECT_THAT(restAt({500, 300}), IsAt({0.5f, 0.5f}));
    EXPECT_THAT(restAt({310, 300}), IsAt(squashed));
    // The finger is lifted outside, after the bounce back has ended, so the release must start no
    // second one and count no click.
    restAt({500, 300});
    game.up();
    EXPECT_EQ(button->getRunningActionCount(), 0) << "it has bounced already";
    EXPECT_THAT(button->getPosition(), IsAt(kSpot));
    EXPECT_EQ(clicks, 0);

    game.tap(kSpot);
    game.wait(0.7);
    EXPECT_THAT(scaleOf(button), IsAt({0.5f, 0.5f}));
    EXPECT_EQ(clicks, 1);
}

TEST_F(Buttons, ARefusedPressLeavesTheButtonBreathing) {
    DQButton* button = addButton(DQButton::ClickAniType::PressSquash);
    button->setNormalAniType(DQButton::NormalAniType::Breathe);
    button->setOnTouchAble([](Node*, DQTouchEvent*) { return false; });

    game.tap(kSpot);
    game.wait(1);
    // 0.8 of the saved 0.5: one second on, the breath is at its smallest, untouched by the tap.
    EXPECT_THAT(scaleOf(button), IsAt({0.4f, 0.4f}));
    button->setNormalAniType(DQButton::NormalAniType::None);
    EXPECT_EQ(button->getRunningActionCount(), 0);
}

TEST_F(Buttons, AJumpEndsWithTheFirstPulse) {
    DQButton* button = addButton(DQButton::ClickAniType::Pulse);
    button->playJumpAni();
    game.wait(0.3);
    // The jump swings about the button's place, 5 above it at 0.3 seconds and 5 below it at 0.9.
    EXPECT_THAT(button->getPosition(), IsAt({300, 305}));
    game.wait(0.6);
    EXPECT_THAT(button->getPosition(), IsAt({300, 295}));
    game.tap(kSpot);
    game.wait(0.7);
    // Not even the jump is left, although it would go on by itself without the tap.
    EXPECT_EQ(button->getRunningActionCount(), 0);
}

TEST_F(Buttons, TheTitleIsCentredAndSurvivesAPressedPicture) {
    DQButton* button = addButton(DQButton::ClickAniType::None);
    button->setName("play");
    button->setNormalFileName("button.png");
    button->setSelectedFileName(picture("down.png", kBlue, 200, 200));
    button->setTitle("Play", "nowhere.ttf", 30, kWhite);
    // The font cannot be found, so no title is made. The empty title below does make one, but
    // hidden.
    EXPECT_EQ(button->getTitleControl(), nullptr);

    button->setTitle("");
    EXPECT_FALSE(button->getTitleControl()->isVisible());
    button->setTitle("Play");
    // A title is there already, so its text must stay "Play" whatever text comes with the font.
    button->setTitleSystemFont("Other", "", 30, kWhite);
    game.tap(kSpot);
    EXPECT_EQ(game.nodes().at(0).text, "Play");
    EXPECT_EQ(button->getTitleControl()->getParent(), button->getProtectedNode());
    // The middle of the picture of 200 x 200, in the button's own units, which its scale does not
    // touch.
    EXPECT_THAT(button->getTitleControl()->getPosition(), IsAt({100, 100}));
}

}  // namespace
