// Measures the pack's sounds as the sound device is given them.

#include <SDL_mixer.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <span>
#include <thread>

#include "app/Common.h"
#include "engine/audio/Mixer.h"
#include "engine/io/Files.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::AllOf;
using testing::Ge;
using testing::Le;

namespace {

using Sounds = ConfigDataTemplate<SoundTemplate>;
using Samples = std::span<const int16_t>;  // Left and right in turn.

// Samples are counted singly, not in pairs: a second is 88200 of them and a hundredth 882. All
// these lengths are even, so a window that starts at a multiple of them starts on a left sample.
constexpr size_t kChannels = 2;
constexpr size_t kSecond = 44100 * kChannels;
constexpr size_t kTenth = kSecond / 10;
constexpr size_t kHundredth = kSecond / 100;

auto between(double low, double high) { return AllOf(Ge(low), Le(high)); }

// Full scale is 0 dB and half of it about -6 dB. Levels below 1 are raised to 1, which keeps
// silence at a finite -90.3 dB instead of minus infinity.
double decibels(double level) { return 20 * std::log10(std::max(level, 1.0) / 32768); }

// The samples must not be empty. Negating the lowest one happens in int, because 32768 does not
// fit into int16_t.
double peak(Samples samples) {
    const auto [low, high] = std::ranges::minmax(samples);
    return decibels(std::max<int>(-low, high));
}

// Root mean square over both channels. An empty span would divide by zero, so callers check the
// size first.
double loudness(Samples samples) {
    double energy = 0;
    for (const double sample : samples) energy += sample * sample;
    return decibels(std::sqrt(energy / samples.size()));
}

// Takes a copy because it appends a tenth of silence, which gives even a shorter sound one full
// window. The window moves on by a hundredth: one second of sound is measured at 101 places.
double loudestTenth(std::vector<int16_t> samples) {
    samples.resize(samples.size() + kTenth);
    double loudest = decibels(0);
    for (size_t start = 0; start + kTenth <= samples.size(); start += kHundredth) {
        loudest = std::max(loudest, loudness(Samples(samples).subspan(start, kTenth)));
    }
    return loudest;
}

// The sample before is of the other channel, so each one is compared with the one two places back.
int largestStep(Samples samples) {
    int largest = 0;
    for (size_t index = kChannels; index < samples.size(); ++index) {
        largest = std::max(largest, std::abs(samples[index] - samples[index - kChannels]));
    }
    return largest;
}

class SoundFiles : public EngineTest {
protected:
    SoundFiles() {
        SoundTemplate::InitData();
        for (const auto& [key, row] : Sounds::mapdata) {
            std::vector<std::string> files;
            Common::sound.split(row.files, ":", files);
            // One row can list several files, and several rows can share a file, which is why this
            // is a multimap.
            for (const std::string& file : files) rows.emplace(file, row);
        }
    }

    /// The device must be open.
    static std::vector<int16_t> decode(const std::string& file) {
        // SDL_mixer converts the file to the format of the open device, so the result can be read
        // as 16-bit samples. A file that cannot be loaded gives an empty list.
        Mix_Chunk* chunk = Mix_LoadWAV(Files::instance().fullPath(file).c_str());
        if (!chunk) return {};
        std::vector<int16_t> samples(chunk->alen / sizeof(int16_t));
        std::memcpy(samples.data(), chunk->abuf, chunk->alen);
        Mix_FreeChunk(chunk);
        return samples;
    }

    /// Loops a file on a device that writes to disk, much faster than it would be heard. Answers the output.
    std::string recordLoop(const std::string& file, size_t samples) {
        const std::string recording = scratch.path("device.raw");
        // SDL reads these variables when the device is opened, so they have to be set before that.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "1", 1);
        mixer.reset();
        if (!mixer.openDevice()) return {};

        mixer.play(file, true);
        const size_t wanted = samples * sizeof(int16_t);
        // Gives up after 600 tries of 100 ms, about a minute, and answers an empty text.
        for (int tries = 0; tries < 600; ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            // Looking at the size is cheap, and the recording is read only once it can be long
            // enough.
            if (std::filesystem::file_size(recording) < wanted) continue;
            const std::string output = Files::instance().read(recording, Files::kMostSoundBytes).value_or("");
            // The device writes silence until the sound starts. That part is skipped and does not
            // count towards the wanted length.
            const size_t start = output.find_first_not_of('\0');
            if (start != output.npos && output.size() - start >= wanted) return output;
        }
        return {};
    }

    void openSilentDevice() {
        // The dummy driver plays nothing but still opens a device, which is what decode needs.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        mixer.reset();
        ASSERT_TRUE(mixer.openDevice());
    }

    Mixer& mixer = Mixer::instance();
    std::multimap<std::string, SoundTemplate> rows;  ///< By file.
};

TEST_F(SoundFiles, EffectsAreShortPromptAndEvenlyLoud) {
    openSilentDevice();
    for (const auto& [file, row] : rows) {
        if (row.Key.starts_with("BGM:")) continue;
        SCOPED_TRACE(file);
        const std::vector<int16_t> samples = decode(file);
        // The slices below take the first 40 ms, and a span shorter than that would be undefined
        // behaviour.
        ASSERT_GT(samples.size(), 4 * kHundredth);
        EXPECT_LE(peak(samples), -6);
        EXPECT_THAT(loudestTenth(samples), between(-27, -19));
        if (row.loop) continue;

        // -45 dB is a peak of about 184 out of 32768, to be reached within 40 ms.
        EXPECT_GT(peak(Samples(samples).first(4 * kHundredth)), -45) << "it starts late";
        // The last 88 samples, one millisecond, have to stay below a peak of about 104, so the
        // wave ends near zero.
        EXPECT_LT(peak(Samples(samples).last(kHundredth / 10)), -50) << "it ends with a click";
        // A row with a duration is cut off at that time, so its file must fit into it. Rows
        // without one may last up to 3.1 s.
        EXPECT_LE(mixer.duration(file), row.duration > 0 ? row.duration : 3.1f) << "it is cut off, or drags on";
    }
    for (const char* spared : {"Common:001", "Common:002", "Common:011", "Main:011"}) {
        // The files cell is passed unsplit, so these rows have to name a single file.
        EXPECT_LT(mixer.duration(Sounds::get(spared)->files), 0.6) << "a change of scene cuts off " << spared;
    }
}

TEST_F(SoundFiles, LoopsJoinWithoutAGapOrAClick) {
    openSilentDevice();
    // Jumps to the next different file, so a file that several rows share is checked once, with
    // its first row.
    for (auto entry = rows.begin(); entry != rows.end(); entry = rows.upper_bound(entry->first)) {
        const auto& [file, row] = *entry;
        if (!row.loop) continue;
        SCOPED_TRACE(file);
        const std::vector<int16_t> samples = decode(file);
        ASSERT_GT(samples.size(), kSecond);
        if (row.Key.starts_with("BGM:")) {
            EXPECT_THAT(mixer.duration(file), between(30, 60));
            EXPECT_NEAR(loudness(samples), -26, 1);
            EXPECT_LE(peak(samples), -6);
        }

        // The end of the file followed by its beginning, as a listener hears the repeat. The seam
        // lies at index kTenth.
        std::vector<int16_t> joined(samples.end() - kTenth, samples.end());
        joined.insert(joined.end(), samples.begin(), samples.begin() + kTenth);
        // The hundredth just before the seam and the one just after it may be at most 15 dB
        // quieter than the whole file.
        for (const size_t start : {kTenth - kHundredth, kTenth}) {
            EXPECT_GT(loudness(Samples(joined).subspan(start, kHundredth)), loudness(samples) - 15) << "a gap";
        }
        const int usual =
            std::max(largestStep(Samples(samples).last(kTenth)), largestStep(Samples(samples).first(kTenth)));
        // These four samples are the last pair before the seam and the first pair after it, so
        // only the jump across the seam is measured. It may not exceed the largest step found
        // close to either end.
        EXPECT_LE(largestStep(Samples(joined).subspan(kTenth - kChannels, 2 * kChannels)), usual) << "a click";
    }
}

// Music is streamed and effects are decoded whole, so each has its own way round.
TEST_F(SoundFiles, TheDeviceRepeatsALoopToTheSample) {
    for (const char* file : {"sound/bgm_001.mp3", "sound/hair_004.mp3"}) {
        SCOPED_TRACE(file);
        // recordLoop leaves the writing device open, so the second file needs the silent one again
        // before it is decoded.
        openSilentDevice();
        const std::vector<int16_t> samples = decode(file);
        ASSERT_GT(samples.size(), kSecond);

        // A second more than one full pass, so that the recording includes the seam.
        const std::string output = recordLoop(file, samples.size() + kSecond);
        const std::string_view once(reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(int16_t));
        // This text counts bytes, so kTenth is 4410 samples here, or 50 ms on each side of the
        // seam. One lost or added sample there would break the match.
        const std::string seam = std::string(once.substr(once.size() - kTenth)).append(once.substr(0, kTenth));
        EXPECT_NE(output.find(seam), output.npos);
    }
}

}  // namespace
