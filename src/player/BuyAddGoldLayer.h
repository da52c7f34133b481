#pragma once

#include <functional>
#include <string>

#include "framework/DQLayer.h"

class DQLayerJson;
class GameDialog;

/// Numbers this run's next video reward.
inline int g_addGoldCountWithGetFree = 1;

/// Offers the two ways to more gold: a video, while the platform has one, and the style competition. It only starts
/// the video; the gold and level bar, which opens this dialog, pays for it.
class BuyAddGoldLayer : public DQLayer {
public:
    using Callback = std::function<void()>;

    /// Shows itself; the caller adds it to a node. Null when its layout cannot be loaded.
    static BuyAddGoldLayer* showAddStepLayer();
    /// The key that the platform unlocks when the next video has been watched to its end.
    static std::string getRewardKey();

    bool init() override;

    /// Shows what a video pays.
    void setGetFreeCount(int gold);
    void setOnClosed(const Callback& callback) { onClosed_ = callback; }
    /// Runs after the continue button, or the back key, has closed the dialog.
    void setContinueButtonOnClick(const Callback& callback) { onContinue_ = callback; }

    void refreshNowGold(bool animated);
    /// Lights the video button while a video is ready, and greys it while none is.
    void checkGetFreeIsReally();
    void closeAddStepLayer();
    void continueButtonOnClick(engine::Node* sender, DQTouchEvent* event);

private:
    void initJsonEvent();
    void pulseOffers();

    engine::Ref<GameDialog> dialog_;
    DQLayerJson* layout_ = nullptr;
    Callback onClosed_;
    Callback onContinue_;
    int videoReward_ = -1;
    bool isClosed_ = false;
};
