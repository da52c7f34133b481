/*
 * Keeps the book of playing sounds by the engine clock and passes each change on to a back end as
 * an order. A play looks up the file's clip, which holds its path and length, and records when the
 * sound will end; update later compares that time with the clock and runs finish callbacks. The
 * back end is never asked what is playing, so the records in sounds_ alone decide states and
 * endings.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/Mp3.h"
#include "engine/audio/backend/DeviceAudio.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

// NaN fails the comparison and so becomes 0.
float clampVolume(float volume) { return volume > 0 ? std::min(volume, 1.0f) : 0; }

}  // namespace

// The silent back end is there from the start, so backend_ can be called without a null check.
Mixer::Mixer() : backend_(std::make_unique<AudioBackend>()) {}
Mixer::~Mixer() = default;

Mixer& Mixer::instance() {
    // Never destroyed, so that other statics may use it to the last.
    static auto* mixer = new Mixer;
    return *mixer;
}

const Mixer::Clip* Mixer::clip(const std::string& file) {
    if (const auto known = clips_.find(file); known != clips_.end()) return &known->second;

    const Files& files = Files::instance();
    const std::string fullPath = files.fullPath(file);
    ReadFailure failure;
    const double seconds = mp3Duration(files.read(fullPath, Files::kMostSoundBytes, &failure).value_or(""));
    // Only successes are kept, under the name as given, so a failed file is read and reported
    // again at the next request. Map entries do not move, so the pointer holds until uncache or
    // reset drops the clip.
    if (seconds > 0) return &(clips_[file] = {fullPath, seconds});

    // Bytes that were read and hold no frame are not MP3; anything else the reading names, a FIFO or a folder too.
    const bool read = failure.kind == ReadFailure::Kind::kNone;
    const std::string why = fullPath.empty() ? "no such file" : read ? "it is not MP3" : failure.why;
    log("Cannot load the sound %s: %s", file.c_str(), why.c_str());
    reportMissing(file);
    return nullptr;
}

const Mixer::Sound* Mixer::find(int id) const {
    const auto sound = sounds_.find(id);
    return sound == sounds_.end() ? nullptr : &sound->second;
}

Mixer::Sound* Mixer::find(int id) {
    const auto sound = sounds_.find(id);
    return sound == sounds_.end() ? nullptr : &sound->second;
}

bool Mixer::preload(const std::string& file) {
    used_ = true;
    const Clip* found = clip(file);
    if (found) backend_->load(found->fullPath, found->seconds);
    return found != nullptr;
}

void Mixer::uncache(const std::string& file) {
    const auto known = clips_.find(file);
    if (known == clips_.end()) return;

    // ids() is a copy, which lets stop erase from sounds_ inside the loop. The clip is erased last
    // because its path is still needed for unload.
    for (const int id : ids()) {
        if (find(id)->file == file) stop(id);
    }
    backend_->unload(known->second.fullPath);
    clips_.erase(known);
}

float Mixer::duration(const std::string& file) {
    const Clip* found = clip(file);
    return found ? static_cast<float>(found->seconds) : 0;
}

int Mixer::play(const std::string& file, bool loop, float volume, bool ignoreMaster) {
    used_ = true;
    const Clip* found = clip(file);
    if (!found) return kNoSound;

    const int id = nextId_++;
    Sound& sound = sounds_[id];
    // A 3.5 s file played at clock 12 ends at 15.5. A looping sound gets a time too, but update
    // passes it over.
    sound = {.file = file, .loop = loop, .volume = clampVolume(volume), .endsAt = Clock::seconds() + found->seconds};
    sound.appliedVolume = mixedVolume(sound, ignoreMaster);
    backend_->play(id, found->fullPath, found->seconds, loop, sound.appliedVolume);
    if (playObserver_) playObserver_(file);
    return id;
}

void Mixer::setFinishCallback(int id, FinishCallback callback) {
    if (Sound* sound = find(id)) sound->onFinish = std::move(callback);
}

void Mixer::stop(int id) {
    // An unknown id extracts an empty node, so the back end hears only of sounds the mixer had.
    // The finish callback goes with the record, uncalled.
    if (sounds_.extract(id)) backend_->stop(id);
}

void Mixer::stopAllExcept(const std::vector<int>& ids) {
    for (const int id : this->ids()) {
        if (std::ranges::find(ids, id) == ids.end()) stop(id);
    }
}

void Mixer::pause(int id) {
    Sound* sound = find(id);
    // A second pause must not move pausedAt forward, or resume would add too little time.
    if (!sound || sound->paused) return;
    sound->paused = true;
    sound->pausedAt = Clock::seconds();
    backend_->setPaused(id, true);
}

void Mixer::pauseAllExcept(int id) {
    for (const int other : ids()) {
        if (other != id) pause(other);
    }
}

void Mixer::resume(int id) {
    Sound* sound = find(id);
    if (!sound || !sound->paused) return;
    sound->paused = false;
    // Shifts the end by the length of the pause: due at 15.5, paused at 13 and resumed at 20, it
    // is due at 22.5, still 2.5 s away.
    sound->endsAt += Clock::seconds() - sound->pausedAt;
    backend_->setPaused(id, false);
}

void Mixer::resumeAllExcept(int id) {
    for (const int other : ids()) {
        if (other != id) resume(other);
    }
}

Mixer::State Mixer::state(int id) const {
    const Sound* sound = find(id);
    if (!sound) return State::Error;
    return sound->paused ? State::Paused : State::Playing;
}

std::vector<int> Mixer::ids() const {
    std::vector<int> ids;
    ids.reserve(sounds_.size());
    for (const auto& [id, sound] : sounds_) ids.push_back(id);
    return ids;
}

std::string Mixer::file(int id) const {
    const Sound* sound = find(id);
    return sound ? sound->file : "";
}

bool Mixer::isLooping(int id) const {
    const Sound* sound = find(id);
    return sound && sound->loop;
}

float Mixer::volume(int id) const {
    const Sound* sound = find(id);
    return sound ? sound->volume : 0;
}

float Mixer::appliedVolume(int id) const {
    const Sound* sound = find(id);
    return sound ? sound->appliedVolume : 0;
}

float Mixer::mixedVolume(const Sound& sound, bool ignoreMaster) const {
    // Clamped again because storeMasterVolume takes any value: 0.5 under a master of 3 gives 1,
    // not 1.5.
    return ignoreMaster ? sound.volume : clampVolume(sound.volume * masterVolume_);
}

void Mixer::setVolume(int id, float volume, bool ignoreMaster) {
    Sound* sound = find(id);
    if (!sound) return;
    sound->volume = clampVolume(volume);
    sound->appliedVolume = mixedVolume(*sound, ignoreMaster);
    backend_->setVolume(id, sound->appliedVolume);
}

void Mixer::setMasterVolume(float volume, int exceptId) {
    if (!used_) return;
    masterVolume_ = clampVolume(volume);
    for (const auto& [id, sound] : sounds_) {
        // Starts from the sound's own volume, so changes do not pile up: 0.8 under a master of 0.5
        // is heard at 0.4, and at 0.8 again once the master is 1.
        if (id != exceptId) setVolume(id, sound.volume);
    }
}

void Mixer::update() {
    const double now = Clock::seconds();
    // By id, because a finish callback may start and stop sounds.
    for (const int id : ids()) {
        // Looked up anew, since an earlier callback in this loop may have stopped it. Sounds
        // started by a callback are not in the list and wait for the next update.
        const Sound* sound = find(id);
        if (!sound || sound->loop || sound->paused || now < sound->endsAt) continue;

        // Taken out before the call, so the callback finds the id unknown, and its own function
        // object outlives whatever it does to the mixer.
        const Sound finished = std::move(sounds_.extract(id).mapped());
        if (finished.onFinish) finished.onFinish(id, finished.file);
    }
}

bool Mixer::openDevice() {
    std::unique_ptr<AudioBackend> device = DeviceAudio::open();
    if (!device) return false;
    backend_ = std::move(device);
    return true;
}

void Mixer::reset() {
    // Comes first, while the old back end is still there to take the stop orders.
    stopAll();
    backend_ = std::make_unique<AudioBackend>();
    clips_.clear();
    playObserver_ = nullptr;
    masterVolume_ = 1;
    used_ = false;
}

}  // namespace engine
