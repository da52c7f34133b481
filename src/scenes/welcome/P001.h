#pragma once

#include "scenes/common/PBase.h"

class KVToolbar;

/// The welcome screen: the logo drops in over a bride, and the play button leads to the shop.
class P001 : public PBase {
public:
    static engine::Node* createSceneNode(void* sceneData);
    static void asyncLoadSceneResource();

    GameNumber getGameNumber() const override { return GameNumber::Welcome; }

    bool init() override;
    void initSceneJson(const char* file) override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

private:
    void initToolbar();
    void onToolbarClick(engine::Node* sender, DQTouchEvent* event);
    void showMoreGameButton();

    void playWelcomeAni();
    void offerPlayButton();
    void playButtonOnClick(engine::Node* sender, DQTouchEvent* event);

    KVToolbar* toolbar_ = nullptr;
};
