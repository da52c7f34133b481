/*
 * Finds its way round the hub by layout names: the first visit with its guide, the task card, the
 * shops along the street and the end of a task. Most ways in begin with settle, which clears what
 * may cover the hub, and the two ways into a game end in leave, which checks that loading has
 * begun. Failures are reported by fatal assertions, which leave only the method they stand in, so
 * a caller goes on with its next step after one.
 */
#include "support/players/HubPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "app/GRUtils.h"
#include "engine/core/Text.h"
#include "framework/DQBase.h"
#include "host/Game.h"
#include "player/Stored.h"

using namespace engine;

namespace {

/// Longer than a dialog's entrance, and than the card ignores a second tap.
constexpr double kGlance = 0.7;
constexpr double kBetweenTalkTaps = 1.5;
constexpr int kVisitAfterPrompts = 3;

// Drags run along the floor, where nothing else is. What is wanted goes right of the middle, clear of the customer.
constexpr float kDragY = 40;
constexpr float kClearOfCustomer = 120;
constexpr float kLongestDrag = 450;
constexpr float kCloseEnough = 150;
constexpr int kMostDrags = 16;

}  // namespace

void becomeReturningPlayer() {
    stored::write(stored::kIsFirstHubVisit, false);
    stored::write(stored::kHubVisit, kVisitAfterPrompts);
}

// A scale above 0 rules out a node that is enabled but has not started to grow into view. Nothing
// is ready while the loading screen is up.
bool HubPlayer::isReady(const std::string& name) const {
    const DQBase* node = DQBase::convertToDQBase(game_.find(name));
    return node && node->isEnabled() && node->nodeInstance()->getScaleX() > 0 && !isGameLoading();
}

void HubPlayer::waitFor(const std::string& name) {
    ASSERT_TRUE(game_.waitUntil([&] { return isReady(name); })) << '"' << name << "\" never took touches";
    game_.wait(kGlance);
}

void HubPlayer::tapWhenReady(const std::string& name) {
    waitFor(name);
    ASSERT_TRUE(game_.tap(name)) << '"' << name << "\" is not on the screen";
}

// ---- Arrivals ----

void HubPlayer::playFirstVisit(int host) {
    chooseHost(host);
    welcomeCustomer();
    followGuide();
}

void HubPlayer::chooseHost(int host) {
    tapWhenReady(format("model%03i", host));
    tapWhenReady("okButton");
}

void HubPlayer::welcomeCustomer() {
    tapWhenReady("talkTouchLayer");
    game_.wait(kBetweenTalkTaps);
    game_.tap("talkTouchLayer");
    // Either sign will do: the guide's hand, or a card whose button takes touches.
    ASSERT_TRUE(game_.waitUntil([&] { return shows("guideHand") || isReady("completeButton"); })) << "no card came";
}

void HubPlayer::followGuide() {
    waitFor("guideHand");
    game_.tap("makeupButton");
    // Checked at once, without waiting, so the tap itself must start the loading.
    ASSERT_TRUE(isGameLoading());
}

// ---- Getting about ----

void HubPlayer::settle() {
    // The order matters: nothing can be judged before loading ends, the number dialog comes before
    // the task bar, and the scroll layer is checked last, once other dialogs have gone.
    ASSERT_TRUE(game_.waitUntil([&] { return !isGameLoading(); }));
    if (shows("ok_button")) {
        // The dialog gets a number before it is confirmed.
        tapWhenReady("number_7");
        tapWhenReady("ok_button");
    }
    waitFor("taskBar");
    // A level-up dialog opens a second after the hub.
    ASSERT_TRUE(game_.waitUntil([&] { return !shows("golaLable"); }));
    waitFor("bgScrollLayer");
}

void HubPlayer::openCard() {
    settle();
    // The task bar is tapped only when the card is closed, so calling this with an open card
    // changes nothing.
    if (!shows("bigTaskShowLayer")) game_.tap("taskBar");
    waitFor("completeButton");
}

void HubPlayer::closeCard() {
    settle();
    if (shows("bigTaskShowLayer")) game_.tap("closeButton");
    game_.wait(kGlance);
}

void HubPlayer::scrollTo(const std::string& name) {
    ASSERT_TRUE(shows(name)) << name;
    const Vec2 finger(GRUtils::getWinSizeMidPos().x, kDragY);
    for (int drags = 0; drags < kMostDrags; ++drags) {
        // The way the node still has to travel, positive to the right. With the finger at 500 the
        // goal is 620, so a node at 1500 has -880 to go.
        const float way = finger.x + kClearOfCustomer - Driver::boxOf(game_.find(name)).middle().x;
        if (std::abs(way) < kCloseEnough) return;
        // A drag is at most 450 long and centred on the finger's place: -880 becomes -450, and the
        // finger goes from 725 to 275. The loop then measures again and drags on.
        const Vec2 half(std::clamp(way, -kLongestDrag, kLongestDrag) / 2, 0);
        game_.drag(finger - half, finger + half, 1.5);
        game_.wait(kGlance);
    }
}

// Takes the stem of the layout names: "makeup" taps "makeupButton" here, and "makeupLayer" in
// playFromShop.
void HubPlayer::playFromCard(const std::string& game) {
    openCard();
    game_.tap(game + "Button");
    leave();
}

void HubPlayer::playFromShop(const std::string& game) {
    closeCard();
    scrollTo(game + "Layer");
    game_.tap(game + "Layer");
    leave();
}

void HubPlayer::leave() {
    // If the tap did not start the loading, a dialog stands in between, and its bottom02 has to be
    // tapped first.
    if (!isGameLoading()) tapWhenReady("bottom02");
    ASSERT_TRUE(game_.waitUntil(isGameLoading, 3)) << "the hub was not left";
}

// ---- Finishing ----

void HubPlayer::finishTask() {
    openCard();
    game_.tap("completeButton");
    game_.wait(kGlance);
    // This dialog does not always come, so its absence is no failure. The button after it is
    // required.
    if (shows("bottom02")) game_.tap("bottom02");
    tapWhenReady("button");
    waitFor("preserveButton");
}
