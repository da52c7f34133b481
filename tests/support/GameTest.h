#pragma once

#include "app/GameNumber.h"
#include "player/PlayerData.h"
#include "support/EngineTest.h"

/// A test of the real game on the real pack. Progress can be set up through `player()` before the launch or after it.
/// The test fails if the game missed a file or a layout name, unless it takes those events.
///
///     TEST_F(Hub, AStarredGameCostsItsReplayPrice) {
///         player().setPlayerGoldCount(50, true);
///         startIn(GameNumber::Hub);
///         tap("spaButton");
///         ...
///     }
class GameTest : public EngineTest {
protected:
    /// Long enough for a dialog to open, or to close and go.
    static constexpr double kDialogSeconds = 0.9;

    /// The player has had her first start, so what a test gives her stays.
    GameTest();
    ~GameTest() override;

    static PlayerData& player() { return *PlayerData::getInstance(); }

    /// Starts the game, or quits and starts it again, and waits for the welcome screen.
    void launch();
    /// Asks the loading screen for a scene, and waits for it.
    void goTo(GameNumber number);
    void startIn(GameNumber number);
    /// Steps until that scene is on show and the loading screen has gone.
    void waitForScene(GameNumber number);

    /// Taps a node by its layout name, which must be on the screen.
    void tap(const std::string& name);
    /// Taps, and waits for the dialog that this opens or closes.
    void press(const std::string& name);
    void pressBackKey();
    bool shows(const std::string& name) const { return game.find(name) != nullptr; }
    /// Steps until a node of that name is visible.
    void waitFor(const std::string& name, double seconds = 30);
    /// The text of the top-most visible label of that name; empty when there is none.
    std::string textOf(const std::string& name) const;
    /// How often the sound of that key has started since the events were last taken.
    int timesHeard(const std::string& key) const;

    /// Saves the screen as "<name>.png" in the folder that VELANDRA_SHOTS names. Without one it does nothing.
    void snap(const std::string& name);
};
