/*
 * Checks the controller that plays sounds by table key: which file it picks, when a sound starts,
 * is refused or ends, and what a stop leaves running. Time passes through wait, after which the
 * tests look at the files started or the ids still in the mixer. A play that starts nothing at
 * once answers -1, be it for an unknown key, a refusal or a delay.
 */
#include "app/Common.h"
#include "app/GRUtils.h"
#include "bridge/DQUtils.h"
#include "engine/audio/Mixer.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

using Sounds = ConfigDataTemplate<SoundTemplate>;

class KeyedSound : public EngineTest {
protected:
    // The controller is shared by all tests, so whatever an earlier one left in it is cleared
    // first.
    KeyedSound() { sound.clearAllExcept(nullptr); }

    std::vector<std::string> started() { return game.takeEvents().sounds; }

    KVAudioControllerT<SoundTemplate>& sound = Common::sound;
};

TEST_F(KeyedSound, EveryKeyHasItsFilesInThePack) {
    EXPECT_EQ(Sounds::Lis("Common").size(), 16);
    // A group is matched by its whole name, not by its first letters.
    EXPECT_THAT(Sounds::Lis("Com"), ElementsAre());
    EXPECT_EQ(Sounds::mapdata.size(), 90);
    for (const auto& [key, row] : Sounds::mapdata) sound.preloadOne(key);
    EXPECT_THAT(game.events().missing, ElementsAre());
    EXPECT_EQ(sound.play("Common:button"), -1);
}

TEST_F(KeyedSound, ATimedSoundIsCutOffAndRefusedUntilThenEvenWhenMuted) {
    DQUtils::setIsEffectMute(true);
    const int id = sound.play("Hair:002", 0.8f, 0, true, nullptr, 1);
    game.wait(0.7);
    // Refused at 0.7 s and allowed again by 0.95 s, on either side of the 0.8 passed to play. The
    // sound is muted, but it keeps its time all the same.
    EXPECT_EQ(sound.play("Hair:002"), -1);
    game.wait(0.25);
    EXPECT_FALSE(DQUtils::isEffectPlaying(id));
    EXPECT_GT(sound.play("Hair:002"), id);
}

TEST_F(KeyedSound, ADelayedSoundStartsLaterUnlessItIsStopped) {
    // There is no id to answer yet, because the sound begins between 0.5 and 0.75 s from now.
    EXPECT_EQ(sound.play("Spa:012"), -1);
    game.wait(0.5);
    EXPECT_THAT(started(), ElementsAre());
    game.wait(0.25);
    EXPECT_THAT(started(), ElementsAre("sound/spa_012.mp3"));

    sound.play("Spa:012");
    // Stopping before the delay is over has to cancel the start, as nothing is playing yet.
    sound.stop("Spa:012");
    game.wait(1);
    EXPECT_THAT(started(), ElementsAre());
}

TEST_F(KeyedSound, StoppingSparesTheMusicAndTheNamedKeys) {
    sound.playBackgroundMusic("BGM:002");
    sound.playBackgroundMusic("BGM:004");
    const int spared = sound.play("Hair:004");
    sound.play("Hair:003");
    sound.play("DIY:002");
    // Hair:003 stands after the nullptr, so it is not spared.
    sound.stopAllExcept("Hair:004", nullptr, "Hair:003");
    game.wait(1);
    EXPECT_THAT(Mixer::instance().ids(), ElementsAre(DQUtils::getBackgroundMusicId(), spared));
    EXPECT_EQ(started().size(), 3);
}

TEST_F(KeyedSound, FilesAreChosenByThePlayMode) {
    const auto choices = [this](const char* mode) {
        // Each mode also serves as the key, so one run does not continue the order of another.
        const SoundTemplate row{.files = "a:b:c", .playMode = mode};
        std::string chosen;
        for (int play = 0; play < 60; ++play) chosen += sound.getSoundFilePath(mode, &row);
        return chosen;
    };
    const auto repeats = testing::ContainsRegex("aa|bb|cc");
    EXPECT_THAT(choices("Order"), testing::MatchesRegex("(abc)+"));
    // No file twice in a row, but "ac" must occur, which the fixed order a, b, c does not produce.
    EXPECT_THAT(choices("NoRepetitionRandom"), testing::AllOf(testing::Not(repeats), testing::HasSubstr("ac")));
    // Modes are case-sensitive: this one is unknown and gives a random choice that may repeat
    // itself.
    EXPECT_THAT(choices("order"), repeats);
}

TEST_F(KeyedSound, TellsWhenASoundHasPlayedOut) {
    std::string finished;
    // This call also starts the sound, as no play comes before it.
    GRUtils::setFinishCallBackWithSound("Common:002", [&](int, const std::string& file) { finished = file; });
    game.wait(1);
    EXPECT_EQ(finished, "sound/button.mp3");
}

}  // namespace
