/*
 * Plays sounds by table key through the platform bridge. `play` fills the key's record and starts
 * it at once or leaves it waiting; `tick` then counts delays and durations down, starting and
 * stopping sounds as they run out. `stop`, `stopAllBut` and `clearAllExcept` work on the same
 * records in `conParamMap`. Beside them, `preloadedFiles` holds what was handed to the bridge, and
 * `fileIndexMap` the last choice of a key that must remember it.
 */
#include "app/sound/KVAudioControllerT.h"

#include <algorithm>

#include "bridge/DQUtils.h"
#include "engine/action/Scheduler.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

using State = ConParam::State;

constexpr const char* kTickKey = "tick";
// Times are counted in these steps: a delay of 0.25 s runs out at the third tick.
constexpr float kTickSeconds = 0.1f;

bool isListed(const std::vector<std::string>& keys, const std::string& key) {
    return std::ranges::count(keys, key) > 0;
}

}  // namespace

template <class T>
KVAudioControllerT<T>::~KVAudioControllerT() {
    // The scheduled callback captures `this` and must not outlive it.
    if (isTickScheduled) Director::instance().scheduler().unschedule(this, kTickKey);
}

template <class T>
int KVAudioControllerT<T>::play(const std::string& key) {
    const T* row = ConfigDataTemplate<T>::get(key);
    return row ? play(key, row->duration, row->delay, row->loop, row, row->volume) : kNotPlayed;
}

template <class T>
int KVAudioControllerT<T>::play(const std::string& key, float duration, float delay, bool loop, const T* row,
                                float volume) {
    startTicking();
    if (!row) row = ConfigDataTemplate<T>::get(key);
    // Refused before anything is recorded, so the key's earlier record stays as it was.
    if (!row || isExcluded(*row)) return kNotPlayed;

    preloadOne(key);
    ConParam& record = *getFreeConParam(key);
    // Overwrites the whole record but carries `effectId` over, so a delayed play answers the id
    // from before, and `start` sets the new one later.
    record = {.effectId = record.effectId,
              .duration = duration,
              .delay = delay,
              .effectKey = DQUtils::getEffectKeyByFileName(getSoundFilePath(key, row)),
              .isLoop = loop,
              .state = State::Delayed,
              .volume = volume};
    if (delay <= 0) start(record);
    return record.effectId;
}

template <class T>
void KVAudioControllerT<T>::playBackgroundMusic(const std::string& key, float volume) {
    const T* row = ConfigDataTemplate<T>::get(key);
    if (row) DQUtils::playBackgroundMusic(getSoundFilePath(key, row), volume == kRowVolume ? row->volume : volume);
}

template <class T>
void KVAudioControllerT<T>::preloadOne(const std::string& key) {
    const T* row = ConfigDataTemplate<T>::get(key);
    if (!row || !conParamMap.try_emplace(key).second) return;
    // Two keys can share a file; the set keeps it from being added twice.
    for (const std::string& file : filesOf(*row))
        if (preloadedFiles.insert(file).second) DQUtils::addEffect(file);
}

template <class T>
void KVAudioControllerT<T>::stop(const std::string& key) {
    const auto record = conParamMap.find(key);
    if (record == conParamMap.end()) return;
    // Keeps a sound that is still waiting out its delay from starting after the stop.
    cancel(record->second);
    DQUtils::stopEffect(record->second.effectId);
}

template <class T>
void KVAudioControllerT<T>::stopAllBut(const std::vector<std::string>& keys) {
    std::vector<int> spared;
    for (auto& [key, record] : conParamMap) {
        if (isListed(keys, key))
            spared.push_back(record.effectId);
        else
            cancel(record);
    }
    DQUtils::stopAllEffectExcept(spared);
}

template <class T>
void KVAudioControllerT<T>::clearAllExcept(const std::vector<std::string>& keys) {
    std::vector<std::string> sparedFiles;
    for (const std::string& key : keys)
        if (const T* row = ConfigDataTemplate<T>::get(key)) split(row->files, ":", sparedFiles);

    std::erase_if(conParamMap, [&](const auto& entry) { return !isListed(keys, entry.first); });
    DQUtils::clearAllEffectExcept(sparedFiles);
    // Spared keys keep their records, so `preloadOne` still passes them over. Clearing
    // `fileIndexMap` as well makes an in-order key begin again at its first file.
    preloadedFiles.clear();
    fileIndexMap.clear();
}

template <class T>
std::string KVAudioControllerT<T>::getSoundFilePath(const std::string& key, const T* row) {
    if (!row) row = &ConfigDataTemplate<T>::require(key);
    // Holds at least one piece, even for an empty text, so there is an element to pick.
    const std::vector<std::string> files = filesOf(*row);
    return files[chooseFile(key, row->playMode, static_cast<int>(files.size()))];
}

// Chooses in order, at random without an immediate repeat, or, for any other mode, plainly at
// random. The first two remember the last index per key.
template <class T>
int KVAudioControllerT<T>::chooseFile(const std::string& key, const std::string& mode, int count) {
    const int draw = DQUtils::randomInt(count);
    const bool inOrder = mode == T::kOrder;
    if (!inOrder && mode != T::kNoRepetitionRandom) return draw;

    const auto [entry, isFirst] = fileIndexMap.try_emplace(key, inOrder ? 0 : draw);
    int& index = entry->second;
    if (isFirst || count == 1) return index;
    if (inOrder) return index = (index + 1) % count;

    // Draws among the other files and steps over the last one: of 4 files with index 1, the draws
    // 0, 1 and 2 give files 0, 2 and 3.
    const int amongOthers = DQUtils::randomInt(count - 1);
    return index = amongOthers < index ? amongOthers : amongOthers + 1;
}

// Appends without clearing, which `clearAllExcept` uses to gather the files of several keys.
// "a::b" gives "a", an empty piece and "b". The separator must be one character long.
template <class T>
void KVAudioControllerT<T>::split(const std::string& text, const std::string& separator,
                                  std::vector<std::string>& pieces) {
    std::size_t begin = 0;
    for (std::size_t end = text.find(separator); end != std::string::npos; end = text.find(separator, begin)) {
        pieces.push_back(text.substr(begin, end - begin));
        begin = end + 1;
    }
    pieces.push_back(text.substr(std::min(begin, text.size())));
}

template <class T>
void KVAudioControllerT<T>::tick(float dt) {
    for (auto& [key, record] : conParamMap) {
        if (record.isHeld) continue;
        if (record.state == State::Delayed) {
            record.delay -= dt;
            if (record.delay <= 0) start(record);
        } else if (record.state == State::Timed) {
            record.duration -= dt;
            // `stop` leaves the record in the map, so the loop can go on.
            if (record.duration < 0) stop(key);
        }
    }
}

template <class T>
std::vector<std::string> KVAudioControllerT<T>::keysBeforeNull(std::initializer_list<const char*> keys) {
    return {keys.begin(), std::ranges::find(keys, nullptr)};
}

template <class T>
std::vector<std::string> KVAudioControllerT<T>::filesOf(const T& row) {
    std::vector<std::string> files;
    split(row.files, ":", files);
    return files;
}

template <class T>
void KVAudioControllerT<T>::start(ConParam& record) {
    record.effectId = DQUtils::playEffect(record.effectKey, record.isLoop, record.volume);
    // Without a duration `tick` has nothing left to do; `Done` does not mean that the sound has
    // ended.
    record.state = record.duration > 0 ? State::Timed : State::Done;
}

template <class T>
void KVAudioControllerT<T>::cancel(ConParam& record) {
    record.isHeld = false;
    record.state = State::Done;
}

template <class T>
void KVAudioControllerT<T>::startTicking() {
    Scheduler& scheduler = Director::instance().scheduler();
    // The flag alone would not notice a tick that the scheduler has dropped.
    if (isTickScheduled && scheduler.isScheduled(this, kTickKey)) return;
    isTickScheduled = true;
    DQUtils::randomize();
    scheduler.schedule(this, kTickKey, kTickSeconds, [this](float dt) { tick(dt); });
}

template <class T>
bool KVAudioControllerT<T>::isExcluded(const T& row) const {
    if (row.exclusiveKeys.empty()) return false;
    std::vector<std::string> keys;
    split(row.exclusiveKeys, ",", keys);
    return std::ranges::any_of(keys, [this](const std::string& key) {
        const auto record = conParamMap.find(key);
        if (record == conParamMap.end()) return false;
        // An untimed sound is `Done` as soon as it starts, so the platform has to be asked whether
        // it still plays.
        return record->second.state == State::Timed || DQUtils::isEffectPlayingOrPaused(record->second.effectId);
    });
}

// The method bodies are here and not in a header, so a row type has to be instantiated here for
// its users to link.
template class KVAudioControllerT<SoundTemplate>;
