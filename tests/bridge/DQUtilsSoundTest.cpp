/*
 * Plays effects and background music through DQUtils and checks the outcome in the mixer's ids and
 * volumes, the stored mute switches and the log. The fixture writes four silent files and
 * registers one effect, so the key "ding" is there before a test begins. Effects start by key or
 * slot, music by file name, and both answer an id that the calls for fading and stopping take.
 */
#include "bridge/DQUtils.h"
#include "bridge/PlatformLayer.h"
#include "engine/audio/Mixer.h"
#include "engine/io/Store.h"
#include "support/EngineTest.h"
#include "support/SilentMp3.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class Sound : public EngineTest {
protected:
    Sound() {
        for (const char* file : {"sound/ding.mp3", "sound/a.b.mp3", "waltz.mp3", "march.mp3"}) {
            scratch.write(file, silentMp3(1));
        }
        DQUtils::addEffect("sound/ding.mp3");
    }

    static float loudness(int id) { return Mixer::instance().appliedVolume(id); }
};

TEST_F(Sound, TheRegistryFindsEffectsByTheirBareNames) {
    DQUtils::addEffectOnce("sound/ding.mp3");
    DQUtils::addEffect("sound/a.b.mp3");
    DQUtils::addEffect("ding", "waltz.mp3");
    DQUtils::addEffect("sound/absent.mp3");
    // Slot 1 proves that addEffectOnce added no second ding.mp3. The key drops the folder and the
    // last extension only, so the inner dot of a.b stays.
    EXPECT_EQ(DQUtils::getEffectIndexByKey("a.b"), 1);
    EXPECT_EQ(DQUtils::playEffect("absent"), -1);
    // Slots 0 to 2 hold ding.mp3, a.b.mp3 and waltz.mp3. The absent file took none, so 3 is past
    // the end.
    EXPECT_EQ(DQUtils::playEffectByIndex(3), -1);
    EXPECT_TRUE(logged("WARNING addEffect: Not found sound file: sound/absent.mp3"));

    const int ding = DQUtils::playEffect("ding");
    EXPECT_THAT(game.events().sounds, ElementsAre("sound/ding.mp3"));
    // The null pointer ends the list, so a.b.mp3 behind it is dropped as well. With ding.mp3 gone,
    // the key "ding" finds the later entry, waltz.mp3.
    DQUtils::clearAllEffectExcept("waltz.mp3", nullptr, "sound/a.b.mp3");
    EXPECT_FALSE(DQUtils::isEffectPlayingOrPaused(ding));
    EXPECT_EQ(DQUtils::getEffectFileNameByKey("ding"), "waltz.mp3");
    EXPECT_EQ(DQUtils::getEffectIndexByKey("a.b"), -1);
}

TEST_F(Sound, MusicRestartsOnlyForAnotherFileAndOutlastsTheEffects) {
    const int waltz = DQUtils::playBackgroundMusic("waltz.mp3");
    DQUtils::pauseBackgroundMusic();
    // The same file keeps its id even while paused; another file, as march.mp3 below, takes the
    // place of the old music.
    EXPECT_EQ(DQUtils::playBackgroundMusic("waltz.mp3"), waltz);

    const int march = DQUtils::playBackgroundMusic("march.mp3");
    const int a = DQUtils::playEffect("ding");
    const int b = DQUtils::playEffect("ding");
    const int c = DQUtils::playEffect("ding");
    // The 0 ends the list of ids to spare, so c behind it is stopped with the rest.
    DQUtils::stopAllEffectExcept(a, b, 0, c);
    EXPECT_THAT(Mixer::instance().ids(), ElementsAre(march, a, b));
    DQUtils::pauseAllEffect();
    EXPECT_TRUE(DQUtils::isEffectPaused(a));
    DQUtils::stopAllEffect();
    game.wait(2);
    EXPECT_THAT(Mixer::instance().ids(), ElementsAre(march));
    // The music's id works with the effect queries too, and shows that pauseAllEffect left the
    // music running.
    EXPECT_TRUE(DQUtils::isEffectPlaying(march));
}

TEST_F(Sound, EachSwitchMutesItsOwnKindAndHoldsThroughAVideo) {
    // Two different volumes, so that a switch acting on the wrong kind shows up.
    const int music = DQUtils::playBackgroundMusic("waltz.mp3", 0.5f);
    const int effect = DQUtils::playEffect("ding", true, 0.75f);
    for (const bool musicMuted : {true, false}) {
        for (const bool effectsMuted : {true, false}) {
            DQUtils::setIsBGMusicMute(musicMuted);
            DQUtils::setIsEffectMute(effectsMuted);
            const std::pair expected{musicMuted ? 0 : 0.5f, effectsMuted ? 0 : 0.75f};
            EXPECT_EQ(std::pair(loudness(music), loudness(effect)), expected);
            EXPECT_EQ(Store::instance().getBool("isBGMusicMute"), musicMuted);
            EXPECT_EQ(Store::instance().getBool("isEffectMute"), effectsMuted);

            PlatformLayer::report(0, "", ReportType::kVideoStarted);
            // Volumes are not negative, so a sum of 0 means that both are silent, whatever the
            // switches say.
            EXPECT_EQ(loudness(music) + loudness(effect), 0);
            PlatformLayer::report(0, "", ReportType::kVideoClosed);
            EXPECT_EQ(std::pair(loudness(music), loudness(effect)), expected);
        }
    }
}

TEST_F(Sound, SwitchesFromAnEarlierRunHoldFromTheFirstPlay) {
    Store::instance().setInt("isBGMusicMute", 1);
    Store::instance().setInt("isEffectMute", 1);
    // The forced play ignores the effect switch, while the plain one on the next line obeys it.
    EXPECT_EQ(loudness(DQUtils::playEffectForce("ding")), 1);
    EXPECT_EQ(loudness(DQUtils::playEffect("ding")), 0);

    const int music = DQUtils::playBackgroundMusic("waltz.mp3", 0.5f);
    EXPECT_EQ(loudness(music), 0);
    // Music started under the switch remembers the volume it was asked for, so lifting the switch
    // brings back 0.5 and not 1.
    DQUtils::setIsBGMusicMute(false);
    EXPECT_EQ(loudness(music), 0.5f);
}

TEST_F(Sound, AFadeWaitsFallsAndStopsUnlessItIsBroken) {
    const int faded = DQUtils::playEffect("ding", true);
    const int spared = DQUtils::playEffect("ding", true);
    int ends = 0;
    // The fade lasts 1 second after a wait of 0.5. At 0.5 seconds the volume is still 1, at 1.0 it
    // is half way down, and by 2.0 the sound has stopped.
    DQUtils::stopEffectFadeOut(faded, 1, 0.5f, [&] { ++ends; });
    const std::string key = DQUtils::stopEffectFadeOut(spared, 1, 0.5f, [&] { ++ends; });

    game.wait(0.5);
    EXPECT_EQ(loudness(faded), 1);
    game.wait(0.5);
    DQUtils::breakEffectVolumeFade(key);
    game.wait(1);
    EXPECT_FALSE(DQUtils::isEffectPlayingOrPaused(faded));
    EXPECT_NEAR(loudness(spared), 0.5, 0.05);
    // Only the finished fade calls back; the broken one leaves its sound playing at about 0.5 and
    // stays silent about it.
    EXPECT_EQ(ends, 1);
}

TEST_F(Sound, FadingMusicFollowsTheMusicSwitchAlone) {
    const int music = DQUtils::playBackgroundMusic("waltz.mp3");
    DQUtils::setIsEffectMute(true);
    DQUtils::setEffectVolumeFadeTo(music, 1, 0.5f);
    game.wait(0.5);
    EXPECT_NEAR(loudness(music), 0.75, 0.05);

    DQUtils::setIsEffectMute(false);
    DQUtils::setIsBGMusicMute(true);
    // The fade runs on under the switch: nothing is heard, yet the music's own volume arrives at
    // 0.5.
    game.wait(1);
    EXPECT_EQ(loudness(music), 0);
    EXPECT_EQ(DQUtils::getBackgroundMusicVolume(), 0.5f);

    DQUtils::stopEffectFadeOut(music, 0);
    game.step();
    EXPECT_EQ(DQUtils::getBackgroundMusicId(), -1);
}

}  // namespace
