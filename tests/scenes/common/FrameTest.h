#pragma once

#include "scenes/common/MiniGameBase.h"
#include "support/GameTest.h"

/// The frame with no game in it, posing as any of the screens.
class EmptyGame : public MiniGameBase {
public:
    explicit EmptyGame(GameNumber number) : number_(number) {}

    GameNumber getGameNumber() const override { return number_; }
    bool init() override;
    void startMiniGame() override;
    bool makeToolWillMoveTo(engine::Node*, DQTouchEvent*) override { return letsToolsMove; }

    DQSprite* sprite(const char* name) const { return findSprite(name); }

    int starts = 0;
    bool letsToolsMove = true;

private:
    GameNumber number_;
};

/// The real game on the real pack, in which every sound is a short one, so that none is refused for still playing.
class FrameTest : public GameTest {
protected:
    /// Long enough for a dialog to open, or to close and go.
    static constexpr double kDialogSeconds = 0.9;
    static constexpr double kOpeningSeconds = 5.1;

    FrameTest();

    /// Launches if need be, puts an `EmptyGame` in place of the screen, and forgets the events so far.
    void enter(GameNumber number);
    /// The same, and waits until the opening is over.
    void play(GameNumber number);

    /// Taps, and waits for the dialog that this opens or closes.
    void press(const std::string& name);
    void pressBackKey();

    /// How often the sound of that key has started since the events were last forgotten.
    int timesHeard(const std::string& key) const;
    std::vector<std::string> sent(int actionCode) { return game.platform().textsSent(actionCode); }
    std::vector<std::string> analytics() { return sent(ActionCode::kAnalyticsEvent); }
    void forgetEvents();

    EmptyGame* screen = nullptr;
};
