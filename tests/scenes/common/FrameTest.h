#pragma once

#include "scenes/common/MiniGameBase.h"
#include "support/GameTest.h"

/// The frame with no game in it, for the helpers that a real screen would be using itself.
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

class FrameTest : public GameTest {
protected:
    static constexpr double kOpeningSeconds = 5.1;

    /// Launches if need be, goes to the real screen, waits until its opening is over and forgets the events so far.
    MiniGameBase& visit(GameNumber number);

    /// Launches if need be, puts an `EmptyGame` in place of the screen, and forgets the events so far.
    void enter(GameNumber number);
    /// The same, and waits until the opening is over.
    void play(GameNumber number);

    std::vector<std::string> sent(int actionCode) { return game.platform().textsSent(actionCode); }
    std::vector<std::string> analytics() { return sent(ActionCode::kAnalyticsEvent); }
    void forgetEvents();

    EmptyGame* screen = nullptr;
};
