/*
 * Counts whole seconds down on a dial built from the layout's sprites. setTotalTime comes first,
 * and startTimer then sets a repeating one-second action going on the frame node. Each tick lowers
 * the count, redraws the digits and sends the dial and its light towards the next value, until 0
 * stops the action and runs the end callback. The frame, dial and light each carry their own
 * actions, so pausing and resuming must treat the three together. The pause dialog holds the count
 * until its play button releases it or its home button leaves for the hub.
 */
#include "scenes/common/CountdownLayer.h"

#include <cmath>

#include "app/Common.h"
#include "app/Loading.h"
#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/ProgressNode.h"
#include "framework/DQSprite.h"
#include "layout/DQLayerJson.h"
#include "player/GameDialog.h"
#include "player/LayoutHelpers.h"

using namespace engine;

namespace {

constexpr const char* kLayout = "game/json/progressBar.json";
constexpr const char* kPauseLayout = "game/json/pause_win001.json";

constexpr float kButtonInset = 60;
constexpr float kDialInset = 80;
constexpr int kPauseDialogZ = 100;

// Lets the tick be stopped alone, without ending other actions on the frame.
constexpr int kTickTag = 4351;
constexpr float kTickSeconds = 1;
/// From this second on, every tick is heard.
constexpr int kFirstAudibleSecond = 9;
constexpr float kFull = 100;
// A full turn in radians, slightly under 2 pi.
constexpr float kLightTurn = 6.28f;

}  // namespace

CountdownLayer* CountdownLayer::create() { return makeAndInit<CountdownLayer>(); }

bool CountdownLayer::init() {
    if (!DQLayer::init() || !initLayerThing()) return false;
    Director::instance().purgeCachedData();
    return true;
}

bool CountdownLayer::initLayerThing() {
    layout_ = DQLayerJson::create(kLayout);
    if (!layout_) return false;
    addChild(layout_);

    // The button may be missing, unlike the dial's parts, which initDial demands.
    if (DQSprite* button = layout_->getSubSprite("stop")) {
        button->setPosition(Common::getVisibleOrigin().x + kButtonInset,
                            Director::instance().getWindowSize().height - kButtonInset);
        button->setOnClick([this](Node*, DQTouchEvent*) {
            showPauseDialog();
            Common::sound.play("Common:002");
            if (const Callback callback = onPause_) callback();
        });
    }
    return initDial();
}

bool CountdownLayer::initDial() {
    frame_ = layout_->getSubNode("timerFrame");
    light_ = layout_->getSubSprite("timeLight");
    DQSprite* face = layout_->getSubSprite("time");
    if (!frame_ || !light_ || !face) return false;

    const Rect visible = Common::getVisibleRect();
    frame_->setPosition(visible.maxX() - kDialInset, visible.maxY() - kDialInset);

    dial_ = ProgressNode::create(face);
    dial_->setScaleX(-1);  // Mirrored, it empties clockwise.
    dial_->setPosition(face->getPosition());
    dial_->setPercentage(kFull);
    // Sharing the face's parent makes the copied position valid for the dial, which is drawn
    // instead of the hidden face.
    face->getParent()->addChild(dial_, face->getLocalZOrder());
    face->setVisible(false);

    light_->saveCurrentProperties();
    // Compares two local positions, so the light and the face must have the same parent.
    lightRadius_ = light_->getPosition().distanceTo(face->getPosition());
    return true;
}

void CountdownLayer::setVisibleWithPauseButton(bool visible) { setNodeVisible(layout_, "stop", visible); }

Vec2 CountdownLayer::getTimerWorldPos() const { return frame_->getParent()->toWorldSpace(frame_->getPosition()); }

void CountdownLayer::setTotalTime(int seconds) {
    // A tick that is already running is not stopped; it goes on from the new number.
    totalTime_ = remainingTime_ = seconds;
    showTimerNumber(seconds);
    setTimerBarPercentage(kFull, 0);
}

void CountdownLayer::startTimer() {
    // Sets the dial moving at once, since the first tick comes a second later: from 70 it glides
    // to 69 / 70, about 98.6 percent, in the meantime.
    refreshTimerProgress();
    // Without this, a second start would leave two ticks running, and the count would fall twice a
    // second.
    frame_->stopActionByTag(kTickTag);
    frame_->runAction(tagged(kTickTag, repeatForever(after(kTickSeconds, [this] { refreshShowTimer(); }))));
}

void CountdownLayer::pauseCountdown() {
    frame_->pause();
    dial_->pause();
    light_->pause();
}

void CountdownLayer::resumeCountdown() {
    frame_->resume();
    dial_->resume();
    light_->resume();
}

void CountdownLayer::refreshShowTimer() {
    --remainingTime_;
    showTimerNumber(remainingTime_);
    refreshTimerProgress();
    // From 3, the ticks leave 2, 1 and 0: the first two play Spa:006, the last Spa:005.
    if (remainingTime_ > 0) {
        if (remainingTime_ <= kFirstAudibleSecond) Common::sound.play("Spa:006");
        return;
    }
    Common::sound.play("Spa:005");
    // Stopped before the callback runs, so that a callback which starts a new countdown does not
    // lose its tick.
    frame_->stopActionByTag(kTickTag);
    if (const Callback callback = onTimeEnd_) callback();
}

void CountdownLayer::refreshTimerProgress() {
    // The dial spends the coming second moving to where the count will then stand.
    const int next = remainingTime_ - 1;
    // With 10 of 10 seconds left the target is 90, and with 1 left it is 0. The test also covers
    // the last tick, where next is -1.
    setTimerBarPercentage(next > 0 ? kFull * static_cast<float>(next) / static_cast<float>(totalTime_) : 0,
                          kTickSeconds);
}

void CountdownLayer::showTimerNumber(int seconds) {
    setLabelNumber(layout_, "tenNumber", seconds / 10);
    setLabelNumber(layout_, "oneNumber", seconds % 10);
}

void CountdownLayer::setTimerBarPercentage(float percentage, float duration) {
    // An old motion left running would pull the dial and the light away from the new value.
    dial_->stopAllActions();
    light_->stopAllActions();
    if (duration > 0) {
        dial_->runAction(progressTo(duration, percentage));
        // The light moves in a straight line between two points of its circle, a chord that is
        // short when the countdown is long.
        light_->runAction(moveTo(duration, getTimerLightPos(percentage)));
    } else {
        dial_->setPercentage(percentage);
        light_->setPosition(getTimerLightPos(percentage));
    }
}

Vec2 CountdownLayer::getTimerLightPos(float percentage) const {
    const float angle = percentage / kFull * kLightTurn;
    // At 100 and at 0 percent the light is at the top, and at 75 on the right, so it travels
    // clockwise as the dial empties.
    return dial_->getPosition() + Vec2(-std::sin(angle), std::cos(angle)) * lightRadius_;
}

void CountdownLayer::showPauseDialog() {
    if (pauseDialog_) return;
    GameDialog* dialog = GameDialog::create(kPauseLayout);
    if (!dialog) return;

    DQLayerJson* layout = dialog->getLayout();
    setLabelMessage(layout, "title_pause", "pause:title");
    setNodeOnClick(layout, "playButton", [this, dialog] {
        dialog->close();
        Common::sound.play("Common:004");
        resumeCountdown();
        if (const Callback callback = onResume_) callback();
    });
    setNodeOnClick(layout, "homeButton", [] {
        Loading::gotoScene(GameNumber::Hub);
        Common::sound.play("Common:002");
    });
    // Only the play button resumes the count, so closing by the back key would leave it paused
    // with no dialog.
    dialog->setKeyEscapeClose(false);
    dialog->setOnDialogClose([this](KVModalDialog*) { pauseDialog_ = nullptr; });

    pauseDialog_ = dialog;
    addChild(dialog, kPauseDialogZ);
    dialog->show(KVModalDialogAnimationType::Grow);
    pauseCountdown();
}
