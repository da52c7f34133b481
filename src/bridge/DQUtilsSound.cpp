/*
 * Plays one music track and the registered effects through the shared mixer. The track lives in
 * `music`, the effects in `effects`, where a key leads to an index and the index to a file. Music
 * is played with kIgnoreMaster and muted through its own volume, which leaves the master volume
 * free to mute the effects. Both switches are kept in the store. A fade is a closure on the
 * scheduler that ticks until it unschedules itself or is broken.
 */
#include <algorithm>
#include <memory>
#include <optional>

#include "bridge/DQUtils.h"
#include "bridge/DQUtilsTimer.h"
#include "engine/action/Scheduler.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"
#include "engine/io/Store.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

constexpr bool kIgnoreMaster = true;

/// One of the player's mute switches, read from the store on first use.
class MuteSwitch {
public:
    explicit constexpr MuteSwitch(const char* key) : key_(key) {}

    bool isOn() {
        // Only the value 1 counts as on; whatever else the store gives reads as off.
        if (!cached_) cached_ = Store::instance().getInt(key_);
        return cached_ == 1;
    }

    /// Answers whether there was anything to do.
    bool set(bool on) {
        const int value = on ? 1 : 0;
        // Before the first read the cache is empty and equals neither value, so the store is
        // written and the answer is true even if it already agreed.
        if (cached_ == value) return false;
        cached_ = value;
        Store::instance().setInt(key_, value);
        Store::instance().flush();
        return true;
    }

private:
    const char* key_;
    std::optional<int> cached_;
};

struct Music {
    std::string file;
    int id = Mixer::kNoSound;
    float volume = 1;  ///< When it is not muted.
};

struct Effect {
    std::string key;
    std::string file;
};

MuteSwitch musicMute(DQUtils::kMusicMuteKey);
MuteSwitch effectMute(DQUtils::kEffectMuteKey);
Music music;
std::vector<Effect> effects;

Mixer& mixer() { return Mixer::instance(); }

// Mutes by volume alone: the wanted volume stays in `music.volume`, ready for unmuting.
float unlessMusicMuted(float volume) { return musicMute.isOn() ? 0 : volume; }

void applyMusicVolume(float volume) { mixer().setVolume(music.id, unlessMusicMuted(volume), kIgnoreMaster); }

/// A volume fade under way.
struct Fade {
    std::string key;
    int id;
    float duration;
    float target;
    bool stopAtEnd;
    std::function<void()> onDone;
    std::optional<float> start;
    float elapsed = 0;

    void tick(float dt) {
        // The first tick only notes the volume, so a fade starts from the level found after its
        // delay.
        if (start) {
            elapsed += dt;
        } else {
            start = mixer().volume(id);
        }
        // From 1 to 0 in 2 seconds, 0.5 seconds in gives 1 + 0.25 * -1 = 0.75. A duration of 0
        // fails this test on the first tick and finishes without dividing.
        if (elapsed < duration) {
            apply(*start + elapsed / duration * (target - *start));
        } else {
            finish();
        }
    }

    // Asked anew on each tick, as the track may change during a fade. Without the first test a
    // fade of kNoSound would pass for music while no track is set.
    bool isMusic() const { return id != Mixer::kNoSound && id == music.id; }

    void apply(float volume) const {
        // The music follows its own switch, not the effects'.
        if (isMusic()) {
            applyMusicVolume(volume);
        } else {
            mixer().setVolume(id, volume);
        }
    }

    void finish() const {
        apply(target);
        if (isMusic()) {
            // A later unmute or resumeGameSound() must restore the faded level, not the one from
            // before.
            music.volume = target;
            if (stopAtEnd) DQUtils::stopBackgroundMusic();
        } else if (stopAtEnd) {
            mixer().stop(id);
        }
        if (onDone) onDone();
        // Comes last, as unscheduling may release the closure that owns this fade. Without it the
        // next tick would finish again and repeat `onDone`.
        DQUtils::breakEffectVolumeFade(key);
    }
};

}  // namespace

// ---- Music ----

int DQUtils::playBackgroundMusic(const std::string& file, float volume) {
    // A track that is already on just goes on: the new `volume` is ignored, and a paused track
    // stays paused.
    if (file == music.file && isEffectPlayingOrPaused(music.id)) return music.id;

    mixer().stop(music.id);
    music = {.file = file, .id = mixer().play(file, true, unlessMusicMuted(volume), kIgnoreMaster), .volume = volume};
    return music.id;
}

void DQUtils::stopBackgroundMusic() {
    mixer().stop(music.id);
    // With the id and the file name gone, the same file starts afresh next time.
    music.id = Mixer::kNoSound;
    music.file.clear();
}

void DQUtils::pauseBackgroundMusic() { mixer().pause(music.id); }

void DQUtils::resumeBackgroundMusic() { mixer().resume(music.id); }

void DQUtils::setBackgroundMusicVolume(float volume) {
    music.volume = volume;
    applyMusicVolume(volume);
}

float DQUtils::getBackgroundMusicVolume() { return music.volume; }

int DQUtils::getBackgroundMusicId() { return music.id; }

// ---- Mute switches ----

bool DQUtils::getIsBGMusicMute() { return musicMute.isOn(); }

void DQUtils::setIsBGMusicMute(bool mute) {
    if (musicMute.set(mute)) applyMusicVolume(music.volume);
}

bool DQUtils::getIsEffectMute() { return effectMute.isOn(); }

void DQUtils::setIsEffectMute(bool mute) {
    if (effectMute.set(mute)) mixer().setMasterVolume(mute ? 0 : 1, music.id);
}

// ---- The effect registry ----

void DQUtils::addEffect(const std::string& key, const std::string& file) {
    if (!fileExists(file)) {
        logTagged("DQUtils", "WARNING addEffect: Not found sound file: %s", file.c_str());
        return;
    }
    // Duplicates are not checked here; of two entries with one key, lookups find the first.
    effects.push_back({key, file});
    mixer().preload(file);
}

void DQUtils::addEffect(const std::string& file) { addEffect(getEffectKeyByFileName(file), file); }

void DQUtils::addEffectOnce(const std::string& file) {
    // Compares keys, not paths, so a file whose key is already taken is not added.
    if (getEffectIndexByKey(getEffectKeyByFileName(file)) < 0) addEffect(file);
}

std::string DQUtils::getEffectKeyByFileName(std::string_view file) {
    const std::string name = getFileName(file);
    // Cuts at the last dot, so the name "hit.big.wav" gives "hit.big". Without a dot rfind() gives
    // npos and the whole name is the key.
    return name.substr(0, name.rfind('.'));
}

// The index is a position in `effects`, so it holds only until clearAllEffectExcept() next removes
// entries.
int DQUtils::getEffectIndexByKey(std::string_view key) {
    const auto found = std::ranges::find(effects, key, &Effect::key);
    return found == effects.end() ? -1 : static_cast<int>(found - effects.begin());
}

std::string DQUtils::getEffectFileNameByKey(std::string_view key) {
    const int index = getEffectIndexByKey(key);
    return index < 0 ? "" : effects[index].file;
}

// The registry entry stays, so the key still leads to the file.
void DQUtils::releaseEffect(const std::string& file) { mixer().uncache(file); }

void DQUtils::releaseEffectByKey(std::string_view key) {
    const int index = getEffectIndexByKey(key);
    if (index >= 0) releaseEffect(effects[index].file);
}

void DQUtils::clearAllEffectExcept(const std::vector<std::string>& files) {
    std::erase_if(effects, [&](const Effect& effect) {
        const bool kept = std::ranges::find(files, effect.file) != files.end();
        if (!kept) releaseEffect(effect.file);
        return !kept;
    });
}

void DQUtils::clearEffect() { clearAllEffect(); }

void DQUtils::clearAllEffect() { clearAllEffectExcept(std::vector<std::string>{}); }

// ---- Playing effects ----

int DQUtils::playEffect(std::string_view key, bool loop, float volume) {
    return playEffectByIndex(getEffectIndexByKey(key), loop, volume);
}

int DQUtils::playEffectByIndex(int index, bool loop, float volume) {
    // This is where a switch that was left on in an earlier run first reaches the mixer.
    if (effectMute.isOn()) mixer().storeMasterVolume(0);
    // A muted effect is handed to the mixer all the same, and the caller gets its id.
    return playEffectForceByIndex(index, loop, volume);
}

int DQUtils::playEffectForce(std::string_view key, bool loop, float volume) {
    return playEffectForceByIndex(getEffectIndexByKey(key), loop, volume);
}

int DQUtils::playEffectForceByIndex(int index, bool loop, float volume) {
    // Catches the -1 of a failed key lookup as well as an index past the end.
    if (index < 0 || index >= std::ssize(effects)) return Mixer::kNoSound;
    return mixer().play(effects[index].file, loop, volume);
}

void DQUtils::stopEffect(int id) { mixer().stop(id); }

void DQUtils::pauseEffect(int id) { mixer().pause(id); }

void DQUtils::resumeEffect(int id) { mixer().resume(id); }

void DQUtils::stopAllEffect() { mixer().stopAllExcept(music.id); }

void DQUtils::pauseAllEffect() { mixer().pauseAllExcept(music.id); }

void DQUtils::resumeAllEffect() { mixer().resumeAllExcept(music.id); }

void DQUtils::stopAllEffectExcept(const std::vector<int>& ids) {
    std::vector<int> spared = ids;
    spared.push_back(music.id);
    mixer().stopAllExcept(spared);
}

std::vector<int> DQUtils::idsBeforeZero(int first, std::initializer_list<int> more) {
    // `first` is not tested for 0 and ends up last: 5 with {7, 9, 0, 3} gives {7, 9, 5}.
    std::vector<int> ids(more.begin(), std::ranges::find(more, 0));
    ids.push_back(first);
    return ids;
}

bool DQUtils::isEffectPlaying(int id) { return mixer().state(id) == Mixer::State::Playing; }

bool DQUtils::isEffectPaused(int id) { return mixer().state(id) == Mixer::State::Paused; }

bool DQUtils::isEffectPlayingOrPaused(int id) { return mixer().state(id) != Mixer::State::Error; }

// ---- All sound at once ----

void DQUtils::pauseGameSound() { mixer().setMasterVolume(0); }

void DQUtils::resumeGameSound() {
    // The track gets its own volume back, or 0 if muted; the master volume goes up only if the
    // effects are not muted.
    applyMusicVolume(music.volume);
    if (!effectMute.isOn()) mixer().setMasterVolume(1, music.id);
}

void DQUtils::pauseSound3x() { mixer().pauseAll(); }

void DQUtils::resumeSound() { mixer().resumeAll(); }

// ---- Fades ----

std::string DQUtils::setEffectVolumeFadeTo(int id, float duration, float toVolume, float delay, bool stopAtEnd,
                                           std::function<void()> callback) {
    static int fadeCount = 0;
    // The counter makes each key new, "_effectTimer1", then "_effectTimer2", so fades do not
    // displace each other, even on one sound.
    std::string key = stringAddInt("_effectTimer", ++fadeCount, 1);
    // Shared, because a std::function may be copied and the copies have to advance the same
    // elapsed time.
    const auto fade = std::make_shared<Fade>(Fade{key, id, duration, toVolume, stopAtEnd, std::move(callback)});
    Director::instance().scheduler().schedule(
        DQUtilsTimer::instance(), key, 0, [fade](float dt) { fade->tick(dt); }, delay);
    return key;
}

std::string DQUtils::stopEffectFadeOut(int id, float duration, float delay, std::function<void()> callback) {
    return setEffectVolumeFadeTo(id, duration, 0, delay, true, std::move(callback));
}

void DQUtils::breakEffectVolumeFade(const std::string& key) {
    // Broken from outside, a fade leaves the volume where it was, stops no sound and does not call
    // back.
    Director::instance().scheduler().unschedule(DQUtilsTimer::instance(), key);
}
