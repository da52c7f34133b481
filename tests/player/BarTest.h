#pragma once

#include "app/Common.h"
#include "app/config/ConfigLanguageSetting.h"
#include "engine/scene/ColorLayer.h"
#include "player/PlayerMessageLayer.h"
#include "support/GameTest.h"
#include "support/SilentMp3.h"

/// The gold and level bar on the real pack, over a bare screen that stands for the hub.
class BarTest : public GameTest {
protected:
    /// Long enough for a dialog to open or to close and go.
    static constexpr double kDialogSeconds = 0.9;
    /// Long enough for the bar to count to any amount.
    static constexpr double kCountSeconds = 2.5;

    /// The sounds that tests listen for are short ones of their own, so that none is refused for still playing.
    BarTest() {
        for (const char* key : {"Common:004", "Common:006", "Common:007"})
            scratch.write(soundFile(key), silentMp3(0.1));
    }

    static std::string soundFile(const std::string& key) {
        return ConfigDataTemplate<SoundTemplate>::require(key).files;
    }
    static PlayerMessageLayer& bar() { return *PlayerMessageLayer::getInstance(); }

    void startWithGold(int gold) {
        player().setPlayerGoldCount(gold, true);
        changeScreen(GameNumber::Hub);
    }

    /// Does to the bar what the loading screen and a new screen do.
    void changeScreen(GameNumber number) {
        scene()->removeAllChildren();
        screen = add(engine::ColorLayer::create({255, 225, 236, 255}));
        bar().moveOnto(screen);
        bar().setEnabled(true, true);
        bar().setExpAndGoldPos(number);
        bar().setVisibleWithModelInfoPic(number == GameNumber::Hub);
        game.step();
    }

    /// Taps, and waits for the dialog that this opens or closes.
    void press(const std::string& name) {
        tap(name);
        game.wait(kDialogSeconds);
    }

    /// Checks the store and, once it has finished counting, the bar.
    void expectGold(int gold) {
        game.wait(kCountSeconds);
        EXPECT_EQ(player().getPlayerGoldCount(), gold);
        EXPECT_EQ(textOf("goldLabel"), std::to_string(gold));
    }

    /// Whether the sound of that key has started since the events were last taken.
    bool heard(const std::string& key) const { return std::ranges::count(game.events().sounds, soundFile(key)) > 0; }

    engine::Node* screen = nullptr;
};
