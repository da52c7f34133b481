/*
 * Checks the mixer on two levels: its bookkeeping of ids, states, volumes and lengths, which runs
 * on the game's clock, and the sound that really reaches a device. For the second, SDL writes its
 * output to a file, and the tests poll the end of that file for sound or silence. The damaged-file
 * tests build MP3 bytes by hand and partly go round the mixer to a device of their own, so that
 * they can tell it a wrong length. A recording has to be set up before the device is opened.
 */
#include "engine/audio/Mixer.h"

#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "engine/audio/backend/DeviceAudio.h"
#include "engine/core/Text.h"
#include "engine/io/Files.h"
#include "support/EngineTest.h"
#include "support/Memory.h"
#include "support/Shell.h"
#include "support/SilentMp3.h"

using namespace engine;
using testing::ElementsAre;
using State = Mixer::State;

namespace {

class Mixing : public EngineTest {
protected:
    Mixing() {
        scratch.write("ding.mp3", silentMp3(1));
        scratch.write("tune.mp3", silentMp3(2));
    }

    /// Makes a real MP3 of a steady tone.
    void encodeTone(const std::string& file, double seconds, int sampleRate, const std::string& encoderOptions = "") {
        std::string samples;
        // Writes a square wave of 16-bit samples that changes sign every 20 samples, so at 44100
        // Hz it sounds at about 1100 Hz. Both bytes of a sample are alike, which makes the byte
        // order of the raw file irrelevant. Neither byte is zero, so outputBecomes can tell the
        // tone from silence.
        for (int index = 0; index < seconds * sampleRate; ++index) samples.append(2, index / 20 % 2 ? '\x20' : '\xE0');
        const std::string raw = scratch.write(file + ".raw", samples);
        ASSERT_EQ(shell(format("lame --quiet -r -m m -s %g %s %s %s 2>&1", sampleRate / 1000.0, encoderOptions.c_str(),
                               shellWord(raw).c_str(), shellWord(scratch.path(file)).c_str()))
                      .status,
                  0);
    }

    /// Sends the sound device's output to a file, and answers its path.
    std::string recordDevice() {
        const std::string recording = scratch.path("device.raw");
        // SDL takes its driver and the file's name from the environment when audio is opened, so a
        // call after that would change nothing for the open device.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
        return recording;
    }

    /// A device left playing for minutes records far more than any sound of the pack holds.
    static constexpr size_t kMostRecordingBytes = size_t{1} << 30;

    /// The device runs in real time: waits until its latest output is sound, or silence.
    static bool outputBecomes(const std::string& recording, bool audible) {
        for (int tries = 0; tries < 2000; ++tries) {
            const std::string output = Files::instance().read(recording, kMostRecordingBytes).value_or("");
            const size_t lastSound = output.find_last_not_of('\0');
            // Sound means that fewer than 8192 bytes follow the last byte that is not zero: with
            // 100000 bytes and the last sound at 95000, it is audible. The test for npos must come
            // first, because subtracting npos would wrap round to a small number. An empty or
            // unreadable recording counts as silence, so wait for sound once before waiting for
            // silence.
            if ((lastSound != output.npos && output.size() - lastSound < 8192) == audible) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    Mixer& mixer = Mixer::instance();
};

TEST_F(Mixing, KnowsTheLengthOfRealFiles) {
    encodeTone("constant.mp3", 1.5, 44100, "-b 128");
    encodeTone("variable.mp3", 1.5, 48000, "-V 4 --add-id3v2 --tt Title");
    encodeTone("coarse.mp3", 1.5, 22050, "-b 32");
    for (const char* file : {"constant.mp3", "variable.mp3", "coarse.mp3"}) {
        // The tolerance leaves room for the encoder, which pads a sound to whole frames of about
        // 26 ms.
        EXPECT_NEAR(mixer.duration(file), 1.5, 0.08) << file;
    }
}

TEST_F(Mixing, SoundsEndByTheClockButNotWhilePausedOrLooping) {
    const int ding = mixer.play("ding.mp3");
    const int loop = mixer.play("ding.mp3", true);
    int encore = Mixer::kNoSound;
    mixer.setFinishCallback(ding, [&](int id, const std::string& file) {
        // The id is already gone when its callback runs, and the callback may play a new sound at
        // once.
        EXPECT_EQ(mixer.state(id), State::Error);
        encore = mixer.play(file);
    });

    // The sound lasts one second. It plays for 0.5 s, stands still for 3 s, then reaches 0.95 s
    // and is still playing; the last 0.1 s takes it past its end.
    game.wait(0.5);
    mixer.pauseAllExcept(loop);
    game.wait(3);
    EXPECT_EQ(mixer.state(ding), State::Paused);
    mixer.resumeAll();
    game.wait(0.45);
    EXPECT_EQ(mixer.state(ding), State::Playing);
    game.wait(0.1);
    EXPECT_THAT(mixer.ids(), ElementsAre(loop, encore));
    EXPECT_THAT(game.events().sounds, ElementsAre("ding.mp3", "ding.mp3", "ding.mp3"));
}

TEST_F(Mixing, StoppedSoundsNeverFinishAndTheirIdsStayUsed) {
    const int first = mixer.play("ding.mp3");
    const int second = mixer.play("tune.mp3");
    const int third = mixer.play("tune.mp3");
    const int fourth = mixer.play("ding.mp3");
    EXPECT_GT(first, 0);
    mixer.setFinishCallback(first, [](int, const std::string&) { FAIL(); });

    // Stops the first and the third. Uncaching the tune then stops the second, which plays that
    // file, so the fourth alone is left.
    mixer.stopAllExcept({second, fourth});
    EXPECT_EQ(mixer.state(third), State::Error);
    mixer.uncache("tune.mp3");
    EXPECT_THAT(mixer.ids(), ElementsAre(fourth));
    // Long enough for every sound to have ended: the first one's callback would have failed the
    // test by now, and the next id must still be higher than the last one given.
    game.wait(2);
    EXPECT_GT(mixer.play("tune.mp3"), fourth);
}

TEST_F(Mixing, TheMasterVolumeReachesEverySoundButTheOneExcepted) {
    mixer.setMasterVolume(0);
    EXPECT_EQ(mixer.masterVolume(), 1) << "nothing has been played yet";

    // A stored master volume is taken up by the sounds played after it. The music is exempt and
    // keeps 0.8; the effect's volume of 3 is cut to 1, and 1 * 0.5 gives 0.5.
    mixer.storeMasterVolume(0.5f);
    const int music = mixer.play("tune.mp3", true, 0.8f, true);
    const int effect = mixer.play("ding.mp3", false, 3);
    const auto heard = [&] { return std::pair(mixer.appliedVolume(music), mixer.appliedVolume(effect)); };
    EXPECT_EQ(heard(), std::pair(0.8f, 0.5f));

    // The volume of -1 is raised to 0, and the music is passed over for this call alone: the next
    // call, which excepts nothing, brings it to 0.8 * 0.25 = 0.2.
    mixer.setMasterVolume(-1, music);
    EXPECT_EQ(heard(), std::pair(0.8f, 0.0f));
    mixer.setMasterVolume(0.25f);
    EXPECT_EQ(heard(), std::pair(0.2f, 0.25f));
    mixer.setVolume(music, 0.6f, true);
    // Storing leaves the sounds that already play as they are, so the effect stays at 0.25.
    mixer.storeMasterVolume(7);
    EXPECT_EQ(heard(), std::pair(0.6f, 0.25f));
    EXPECT_EQ(mixer.volume(effect), 1);
}

TEST_F(Mixing, MissingAndDamagedFilesAreNamedAndGetNoId) {
    scratch.write("damaged.mp3", "ID3\x03 is not all it takes");
    EXPECT_EQ(mixer.play("damaged.mp3"), Mixer::kNoSound);
    EXPECT_FALSE(mixer.preload("none.mp3"));
    // Playing and preloading both report the file, in the order of the calls, whether it is
    // damaged or absent. A play that fails is not noted among the sounds.
    EXPECT_THAT(game.events().missing, ElementsAre("damaged.mp3", "none.mp3"));
    EXPECT_TRUE(logged("damaged.mp3"));
    EXPECT_TRUE(game.events().sounds.empty());
}

TEST_F(Mixing, PlaysOnWithoutASoundDevice) {
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    EXPECT_FALSE(mixer.openDevice());
    const int ding = mixer.play("ding.mp3");
    EXPECT_EQ(mixer.state(ding), State::Playing);
    // Without a device the sound still ends by the clock, just past its one second.
    game.wait(1.1);
    EXPECT_EQ(mixer.state(ding), State::Error);
}

TEST_F(Mixing, EffectsAndMusicReachTheDeviceAndObeyIt) {
    encodeTone("effect.mp3", 0.5, 44100);
    encodeTone("music.mp3", 11, 22050);
    const std::string recording = recordDevice();
    ASSERT_TRUE(mixer.openDevice());

    const auto becomes = [&](bool audible) { return outputBecomes(recording, audible); };
    for (const char* file : {"effect.mp3", "music.mp3"}) {
        SCOPED_TRACE(file);
        mixer.preload(file);
        // Looped, since the effect's half second would be over before the checks are. Each wait
        // below asks for the opposite of the one before it, so output left from an earlier step
        // cannot satisfy it for long.
        const int id = mixer.play(file, true);
        EXPECT_TRUE(becomes(true));
        mixer.pause(id);
        EXPECT_TRUE(becomes(false));
        mixer.resume(id);
        EXPECT_TRUE(becomes(true));
        mixer.setMasterVolume(0);
        EXPECT_TRUE(becomes(false));
        // The master volume outlives the sound, so it must be back at 1 before the next file is
        // played.
        mixer.setMasterVolume(1);
        EXPECT_TRUE(becomes(true));
        mixer.uncache(file);
        EXPECT_TRUE(becomes(false));
    }
}

// ---- Damaged files ----

/// MPEG-2.5 layer III at 8 kbit/s, 8 kHz, mono: the frame that plays longest for its bytes.
constexpr double kFrameSeconds = 0.072;
// At 8000 bits a second, 0.072 s takes 576 bits, which are 72 bytes.
constexpr size_t kFrameBytes = 72;

std::string silentFrames(int count) {
    std::string frame = "\xFF\xE3\x18\xC0";
    frame.resize(kFrameBytes);
    std::string bytes;
    for (int index = 0; index < count; ++index) bytes += frame;
    return bytes;
}

/// One frame, then damage, then `count` frames more.
std::string partedMp3(int count, const std::string& damage = std::string(100, '\0')) {
    return silentFrames(1) + damage + silentFrames(count);
}

/// Ten minutes of sound in 700 kB; decoded whole, over 100 MB.
constexpr int kManyFrames = 10000;

using DamagedSounds = Mixing;

TEST_F(DamagedSounds, AreTimedByEveryFrameAfterTheDamage) {
    // The first 40 bytes of a frame of 72. Placed 10 bytes into the damage of 100, the frame it
    // promises would end at 82, where zeros stand instead of another header.
    const std::string falseHeader = silentFrames(1).substr(0, 40);
    const struct {
        const char* what;
        std::string bytes;
        double seconds;
    } cases[] = {
        {"zeros", partedMp3(200), 201 * kFrameSeconds},
        // Its frame ends within the damage, so counting it would add a frame that nothing takes away.
        {"a header whose frame no other follows",
         partedMp3(200, std::string(10, '\0') + falseHeader + std::string(50, '\0')), 201 * kFrameSeconds},
        {"a last frame cut short", partedMp3(200) + silentFrames(1).substr(0, 50), 201 * kFrameSeconds},
        {"a lone frame that ends the file", partedMp3(1), 2 * kFrameSeconds},
    };
    for (const auto& [what, bytes, seconds] : cases) {
        const std::string file = format("%s.mp3", what);
        scratch.write(file, bytes);
        // The tolerance is far below the 0.072 s of one frame, so a single frame too many or too
        // few fails the case.
        EXPECT_NEAR(mixer.duration(file), seconds, 0.01) << what;
    }
}

// Told the length that the mixer finds, or the 0.07 s of a scan fooled by the damage: neither decodes it whole.
TEST_F(DamagedSounds, ThatPlayForMinutesAreNeverDecodedWhole) {
    scratch.write("parted.mp3", partedMp3(kManyFrames));
    encodeTone("tone.mp3", 0.5, 44100);
    const std::string recording = recordDevice();
    for (const double seconds : {static_cast<double>(mixer.duration("parted.mp3")), kFrameSeconds}) {
        SCOPED_TRACE(seconds);
        // Measured before the device opens, so that all the device takes counts against the limit
        // of 40 MB.
        const double before = residentMegabytes();
        const std::unique_ptr<DeviceAudio> device = DeviceAudio::open();
        ASSERT_TRUE(device);
        device->play(1, scratch.path("parted.mp3"), seconds, false, 1);
        // Orders are carried out in turn: once the tone is heard, the damaged file has been dealt with.
        device->play(2, scratch.path("tone.mp3"), 0.5, true, 1);
        ASSERT_TRUE(outputBecomes(recording, true));
        EXPECT_LT(residentMegabytes() - before, 40);
    }
    EXPECT_TRUE(logged(scratch.path("parted.mp3")));
}

// A tone parted by damage, small enough to be decoded whole, that plays half a minute where a scan fooled by the damage
// found a frame. Kept, it would be heard on after the tone that follows it stops, for longer than the device is
// watched.
TEST_F(DamagedSounds, ThatDecodeToMoreThanTheirFramesGaveAreNotKept) {
    encodeTone("hidden.mp3", 30, 22050, "-b 32");
    std::string parted = Files::instance().read(scratch.path("hidden.mp3"), Files::kMostSoundBytes).value();
    // Thirty seconds at 32 kbit/s are about 120000 bytes, so the damage falls some 3 s into the
    // sound, and nine tenths of it lie beyond.
    scratch.write("hidden.mp3", parted.insert(parted.size() / 10, std::string(100, '\0')));
    encodeTone("tone.mp3", 0.5, 44100);
    const std::string recording = recordDevice();
    const std::unique_ptr<DeviceAudio> device = DeviceAudio::open();
    ASSERT_TRUE(device);
    device->play(1, scratch.path("hidden.mp3"), kFrameSeconds, false, 1);
    device->play(2, scratch.path("tone.mp3"), 0.5, true, 1);
    ASSERT_TRUE(outputBecomes(recording, true));
    device->stop(2);
    EXPECT_TRUE(outputBecomes(recording, false)) << "the hidden sound plays on";
    EXPECT_TRUE(logged("Cannot keep " + scratch.path("hidden.mp3") + " decoded"));
}

TEST_F(DamagedSounds, ThatAreNoFilesAreNamedForWhatTheyAre) {
    // Opening a FIFO to read waits until someone writes, and reading /dev/zero has no end, so a
    // mixer that simply read these files would hang here. The link is followed: what it leads to
    // is named, not the link.
    ASSERT_EQ(mkfifo(scratch.path("fifo.mp3").c_str(), 0600), 0);
    std::filesystem::create_directory(scratch.path("folder.mp3"));
    std::filesystem::create_symlink("/dev/zero", scratch.path("device.mp3"));
    const std::pair<const char*, const char*> cases[] = {
        {"fifo.mp3", "a FIFO"}, {"folder.mp3", "a folder"}, {"device.mp3", "a device"}};
    for (const auto& [file, kind] : cases) {
        EXPECT_EQ(mixer.play(file), Mixer::kNoSound) << file;
        EXPECT_TRUE(logged(format("Cannot load the sound %s: it is %s, not a file", file, kind))) << file;
    }
}

}  // namespace
