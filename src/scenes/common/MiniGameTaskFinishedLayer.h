#pragma once

#include <functional>
#include <string>

#include "app/GameNumber.h"
#include "framework/DQLayer.h"
#include "player/MiniGame.h"

class DQLayerJson;
class KVModalDialog;

/// The dialog that ends a mini-game: the stars won, the customer beside her wish, and the choice between going on to
/// the hub and playing again. It shows itself, and stores the stars when they beat the best so far.
class MiniGameTaskFinishedLayer : public DQLayer {
public:
    using Callback = std::function<void()>;

    static constexpr int kMostStars = 3;

    /// 0 stars is a failed game. Null when the layout cannot be loaded.
    static MiniGameTaskFinishedLayer* create(int stars, GameNumber game);
    using DQLayer::init;
    bool init(int stars, GameNumber game);

    /// Stores the stars when they beat the best so far, or marks the game failed. The dialog does it as it opens; a
    /// game whose dialog cannot be shown does it without.
    static void keepResult(int stars, GameNumber game);

    static MiniGame getMiniGameByGameNumber(GameNumber game);
    /// The game's key in `MiniGameGoldAndExp`; empty for a screen that is no mini-game.
    static std::string getGameNameByGameNumber(GameNumber game);

    /// Runs just before leaving for the hub.
    void setStartButtonCallBack(Callback callback) { onStart_ = std::move(callback); }
    /// Runs a moment after a replay was chosen, and paid for.
    void setResetButtonCallBack(Callback callback) { onReset_ = std::move(callback); }

    /// Frames the customer as she is now, and as she wished to be. Either may be null.
    void addNowAndTaskLayerToFinishedLayer(DQLayer* now, DQLayer* task);
    /// A replay is free only until the mini-game has earned a star.
    bool isGoldWithPlayAgain() const;

    void startButtonOnClick(engine::Node* sender, DQTouchEvent* event);
    void againButtonOnClick(engine::Node* sender, DQTouchEvent* event);

private:
    bool initLayerThing(int stars, GameNumber game);
    void initGameWinThing(int stars, GameNumber game);
    void initGameFaildedThing();
    void showLook();
    /// Answers the frame, or null when there is no picture.
    DQLayer* putInFrame(const char* frameName, DQLayer* picture);

    void playDialogShownAni(KVModalDialog* dialog);
    void playNodeScaleToBigAni(engine::Node* node, float duration, float delay);
    void replaySoon();

    DQLayerJson* layout_ = nullptr;
    Callback onReset_;
    Callback onStart_;
    int stars_ = 0;
    GameNumber game_ = GameNumber::SpaTreatment;
    int playAgainGold_ = 0;
    bool replayIsChosen_ = false;
};
