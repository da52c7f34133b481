#pragma once

#include <functional>

#include "framework/DQLayer.h"

namespace engine {
class ProgressNode;
}
class DQLayerJson;
class DQSprite;
class KVModalDialog;

/// A dial in the top right corner that counts whole seconds down to 0, and a pause button in the top left.
///
///     countdown->setTotalTime(70);
///     countdown->setTimeEndCallBack([this] { timeIsUp(); });
///     countdown->startTimer();
class CountdownLayer : public DQLayer {
public:
    using Callback = std::function<void()>;

    /// Null when the layout cannot be loaded, or lacks a part of the dial.
    static CountdownLayer* create();
    bool init() override;

    /// From 1 to 99. Fills the dial.
    void setTotalTime(int seconds);
    void startTimer();
    /// These hold and release the count in the middle of its second.
    void pauseCountdown();
    void resumeCountdown();

    /// Pauses the count behind a dialog that offers to go on or go home. Does nothing while that is open.
    void showPauseDialog();
    void setVisibleWithPauseButton(bool visible);
    engine::Vec2 getTimerWorldPos() const;

    void setTimeEndCallBack(Callback callback) { onTimeEnd_ = std::move(callback); }
    /// Runs after the pause button has opened the dialog; `showPauseDialog` alone does not run it.
    void setPauseButtonOnClickCallBack(Callback callback) { onPause_ = std::move(callback); }
    /// Runs after the dialog's play button has resumed the count.
    void setResumeButtonOnClickCallBack(Callback callback) { onResume_ = std::move(callback); }

private:
    bool initLayerThing();
    bool initDial();

    void refreshShowTimer();
    void refreshTimerProgress();
    void showTimerNumber(int seconds);
    void setTimerBarPercentage(float percentage, float duration);
    engine::Vec2 getTimerLightPos(float percentage) const;

    DQLayerJson* layout_ = nullptr;
    KVModalDialog* pauseDialog_ = nullptr;
    int totalTime_ = 0;
    int remainingTime_ = 0;
    /// Carries the ticking action.
    engine::Node* frame_ = nullptr;
    engine::ProgressNode* dial_ = nullptr;
    DQSprite* light_ = nullptr;
    float lightRadius_ = 0;
    Callback onTimeEnd_;
    Callback onPause_;
    Callback onResume_;
};
