/*
 * Checks how toolbars share the back key, how the music button switches the sound, and how the
 * popup menu opens, closes and moves its buttons. Clicks arrive through one callback that records
 * the button's tag, so the tests read the order of clicks from a single list. Bars are stacked in
 * the order they are added, and the back key is offered from the last one downwards.
 */
#include "bridge/DQUtils.h"
#include "framework/DQButton.h"
#include "layout/KVPopupMenu.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr const char* kPicture = "button/menu.png";

class Toolbars : public EngineTest {
protected:
    void pressBack() {
        game.wait(0.85);
        game.back();
    }

    std::vector<int> clicked;
    const DQBase::TouchCallback record = [this](Node* button, DQTouchEvent*) { clicked.push_back(button->getTag()); };
};

TEST_F(Toolbars, TheBackKeyGoesToTheTopMostBarThatWantsIt) {
    int beneath = 0;
    int callbacks = 0;
    add(KVToolbar::createBackKey([&] { ++beneath; }));
    KVToolbar* bar = add(KVToolbar::create(record));
    bar->addButton(kPicture, 100, 100, KVToolbar::kCloseButtonTag);
    DQButton* home = bar->addButton(kPicture, 300, 100, KVToolbar::kHomeButtonTag);
    bar->setOnBackKey([&] { ++callbacks; });
    // The top bar has neither a button nor a callback for the key, so the key passes through to
    // the bar below it.
    add(KVToolbar::create(record));

    pressBack();
    // At 0.7 seconds after the last press the key is still ignored, which is why pressBack() waits
    // 0.85.
    game.wait(0.7);
    game.back();
    // The home button is pressed, although the close button was added before it.
    EXPECT_THAT(clicked, ElementsAre(KVToolbar::kHomeButtonTag));

    home->setEnabled(false);
    pressBack();
    EXPECT_EQ(clicked.size(), 1u);
    // The bar's callback runs with each press it takes, even when its home button is disabled, and
    // nothing beneath hears of it.
    EXPECT_EQ(callbacks, 2);
    EXPECT_EQ(beneath, 0);

    // A hidden bar is passed over, so the key finally reaches the first one.
    bar->setVisible(false);
    pressBack();
    EXPECT_EQ(beneath, 1);

    KVToolbar::setBackKeyEnabled(false);
    pressBack();
    game.menu();
    // The switch is static and holds for every bar, so it must be turned on again or later tests
    // would get no back key.
    KVToolbar::setBackKeyEnabled(true);
    EXPECT_EQ(beneath, 1);
    EXPECT_THAT(game.platform().textsSent(ActionCode::kLeave), ElementsAre(""));
}

TEST_F(Toolbars, TheMusicButtonMutesEverythingAndShowsIt) {
    DQButton* music = add(KVToolbar::create({}))->addButton(kPicture, 100, 100, KVToolbar::kMusicButtonTag);
    // The first tap mutes music and effects together and the second brings both back, so the sound
    // is left on for the tests that follow.
    for (const bool muted : {true, false}) {
        game.tap(music);
        game.wait(0.5);
        EXPECT_EQ(DQUtils::getIsBGMusicMute(), muted);
        EXPECT_EQ(DQUtils::getIsEffectMute(), muted);
        EXPECT_EQ(music->getSpriteFileName(), muted ? "button/music_def_off.png" : "button/music_def_on.png");
    }
}

TEST_F(Toolbars, ThePopupMenuFansOutTowardsTheMiddleAndBack) {
    constexpr Vec2 kCorner{1300, 700};
    KVPopupMenu* menu = KVPopupMenu::create(record);
    DQButton* main = menu->setMainButton(kPicture, kCorner.x, kCorner.y);
    DQButton* first = menu->addHorizontalButton(kPicture, 1);
    DQButton* second = menu->addHorizontalButton(kPicture, 2);
    DQButton* below = menu->addVerticalButton(kPicture, 3);
    DQButton* fixed = menu->addFixedVerticalButton(kPicture, 4);
    menu->setAutoCloseMenu(true);
    add(menu);
    // One place is the main button's width plus a gap of 10. Buttons go left and down, since the
    // corner is at the upper right.
    const Vec2 left{-main->getContentSize().width - 10, 0};
    const Vec2 down{0, -main->getContentSize().height - 10};
    const auto tapAndWait = [&](Vec2 point) {
        // Clears first, so the result holds only what this tap caused.
        clicked.clear();
        game.tap(point);
        game.wait(0.6);
        return clicked;
    };
    EXPECT_FALSE(below->isVisible());
    EXPECT_THAT(fixed->getPosition(), IsAt(kCorner + down));

    EXPECT_THAT(tapAndWait(kCorner), ElementsAre(KVToolbar::kMainButtonTag));
    EXPECT_EQ(main->getSpriteFileName(), "button/menu_opened.png");
    // Closed, the fixed button takes the first place below the main one. Opening brings the other
    // vertical button there and pushes the fixed one to the second.
    EXPECT_THAT(fixed->getPosition(), IsAt(kCorner + down * 2));
    EXPECT_THAT(tapAndWait(kCorner + left * 2), ElementsAre(2));

    // Tapping the main button and tapping an empty spot both close an open menu, and both are
    // reported with the main button's tag.
    for (const Vec2 closingTap : {kCorner, Vec2{300, 300}}) {
        menu->openMenu(false);
        EXPECT_THAT(tapAndWait(closingTap), ElementsAre(KVToolbar::kMainButtonTag));
        EXPECT_FALSE(menu->isOpened());
        EXPECT_FALSE(first->isVisible());
        EXPECT_EQ(main->getSpriteFileName(), kPicture);
    }
    // Once the menu is closed, a tap on the empty spot is no longer reported.
    EXPECT_THAT(tapAndWait({300, 300}), IsEmpty());

    menu->openMenu(false);
    menu->removeItem(1);
    game.wait(0.6);
    tapAndWait(kCorner);
    EXPECT_EQ(menu->getButtonByTag(1), nullptr);
    // The second button moves up into the place of the removed one.
    EXPECT_THAT(second->getPosition(), IsAt(kCorner + left));
}

}  // namespace
