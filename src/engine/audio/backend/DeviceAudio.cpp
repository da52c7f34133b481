#include "engine/audio/backend/DeviceAudio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
/// A file this long is music: decoding it whole would silence the device for a moment.
constexpr double kStreamedSeconds = 10;
/// Decoded whole, a file may take 180 times its bytes. Ten seconds at the highest bit rate take 400 kB, and the longest
/// effect of the pack 40 kB, so a larger file is damage that the duration of its frames did not show.
constexpr Sint64 kMostBytesDecodedWhole = 512 * 1024;
/// What decoding may add to the length that the frames gave, for the decoder's own padding.
constexpr double kDecodedSlackSeconds = 1;
constexpr int kForever = -1;
constexpr int kNoChannel = -1;

int deviceVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

void logFailure(const std::string& fullPath) { log("Cannot decode %s: %s", fullPath.c_str(), Mix_GetError()); }

/// The bytes that the device's format takes for a second of sound.
double deviceBytesPerSecond() {
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    if (Mix_QuerySpec(&frequency, &format, &channels) == 0) return 0;
    return static_cast<double>(frequency) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
}

/// Null, and logged, when the file cannot be decoded or is too large to be. A file that decodes to more than the
/// `seconds` its frames gave hides frames that its length did not show, and is not kept.
Mix_Chunk* decodeWhole(const std::string& fullPath, double seconds) {
    SDL_RWops* file = SDL_RWFromFile(fullPath.c_str(), "rb");
    const Sint64 size = file ? SDL_RWsize(file) : 0;
    if (size > kMostBytesDecodedWhole) {
        SDL_RWclose(file);
        log("Cannot decode %s whole: its %lld bytes are more than a short sound takes", fullPath.c_str(),
            static_cast<long long>(size));
        return nullptr;
    }
    Mix_Chunk* chunk = file ? Mix_LoadWAV_RW(file, 1) : nullptr;
    if (!chunk) {
        logFailure(fullPath);
        return nullptr;
    }
    const double perSecond = deviceBytesPerSecond();
    const double decodedSeconds = perSecond > 0 ? chunk->alen / perSecond : 0;
    if (decodedSeconds > seconds + kDecodedSlackSeconds) {
        log("Cannot keep %s decoded: it plays %.1f s, not the %.1f s its frames give", fullPath.c_str(), decodedSeconds,
            seconds);
        Mix_FreeChunk(chunk);
        return nullptr;
    }
    return chunk;
}

}  // namespace

std::unique_ptr<DeviceAudio> DeviceAudio::open() {
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (hasDriver && Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) == 0) {
        Mix_Init(MIX_INIT_MP3);
        Mix_AllocateChannels(kChannelCount);
        return std::unique_ptr<DeviceAudio>(new DeviceAudio);
    }
    log("No sound device (%s): playing silently", SDL_GetError());
    if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
}

DeviceAudio::DeviceAudio() : worker_([this] { work(); }) {}

DeviceAudio::~DeviceAudio() {
    {
        const std::lock_guard lock(mutex_);
        closing_ = true;
    }
    wake_.notify_one();
    worker_.join();

    closeStream();
    for (const auto& [fullPath, chunk] : decoded_) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void DeviceAudio::load(const std::string& fullPath, double seconds) {
    if (seconds >= kStreamedSeconds) return;
    const std::lock_guard lock(mutex_);
    filesToDecode_.push_back({fullPath, seconds});
    wake_.notify_one();
}

void DeviceAudio::unload(const std::string& fullPath) {
    {
        const std::lock_guard lock(mutex_);
        std::erase_if(filesToDecode_, [&](const FileToDecode& file) { return file.fullPath == fullPath; });
    }
    post([this, fullPath] {
        if (const auto entry = decoded_.extract(fullPath)) Mix_FreeChunk(entry.mapped());
    });
}

void DeviceAudio::play(int id, const std::string& fullPath, double seconds, bool loop, float volume) {
    post([=, this] {
        // The device has one stream; a second long sound is decoded like an effect, if it is small enough.
        if (seconds >= kStreamedSeconds && !Mix_PlayingMusic()) {
            playStreamed(id, fullPath, loop, volume);
        } else {
            playDecoded(id, fullPath, seconds, loop, volume);
        }
    });
}

void DeviceAudio::stop(int id) {
    post([=, this] {
        if (id == streamId_) closeStream();
        if (const int channel = channelOf(id); channel != kNoChannel) Mix_HaltChannel(channel);
    });
}

void DeviceAudio::setPaused(int id, bool paused) {
    post([=, this] {
        if (id == streamId_) paused ? Mix_PauseMusic() : Mix_ResumeMusic();
        if (const int channel = channelOf(id); channel != kNoChannel) paused ? Mix_Pause(channel) : Mix_Resume(channel);
    });
}

void DeviceAudio::setVolume(int id, float volume) {
    post([=, this] {
        if (id == streamId_) Mix_VolumeMusic(deviceVolume(volume));
        if (const int channel = channelOf(id); channel != kNoChannel) Mix_Volume(channel, deviceVolume(volume));
    });
}

void DeviceAudio::post(Order order) {
    const std::lock_guard lock(mutex_);
    orders_.push_back(std::move(order));
    wake_.notify_one();
}

void DeviceAudio::work() {
    while (const Order order = nextOrder()) order();
    // SDL frees what it keeps per thread only for threads it started itself.
    SDL_TLSCleanup();
}

DeviceAudio::Order DeviceAudio::nextOrder() {
    std::unique_lock lock(mutex_);
    wake_.wait(lock, [this] { return closing_ || !orders_.empty() || !filesToDecode_.empty(); });
    if (closing_) return nullptr;

    Order order;
    if (orders_.empty()) {
        order = [this, file = filesToDecode_.front()] { decode(file.fullPath, file.seconds); };
        filesToDecode_.pop_front();
    } else {
        order = std::move(orders_.front());
        orders_.pop_front();
    }
    return order;
}

Mix_Chunk* DeviceAudio::decode(const std::string& fullPath, double seconds) {
    const auto [entry, isNew] = decoded_.try_emplace(fullPath);
    if (isNew) entry->second = decodeWhole(fullPath, seconds);
    return entry->second;
}

void DeviceAudio::playStreamed(int id, const std::string& fullPath, bool loop, float volume) {
    closeStream();
    stream_ = Mix_LoadMUS(fullPath.c_str());
    Mix_VolumeMusic(deviceVolume(volume));
    if (!stream_ || Mix_PlayMusic(stream_, loop ? kForever : 1) != 0) logFailure(fullPath);
    streamId_ = id;
}

void DeviceAudio::playDecoded(int id, const std::string& fullPath, double seconds, bool loop, float volume) {
    Mix_Chunk* chunk = decode(fullPath, seconds);
    if (!chunk) return;

    // With every channel busy, one more sound would not be heard anyway.
    for (int channel = 0; channel < kChannelCount; ++channel) {
        if (Mix_Playing(channel)) continue;
        channelIds_[channel] = id;
        Mix_Volume(channel, deviceVolume(volume));
        Mix_PlayChannel(channel, chunk, loop ? kForever : 0);
        return;
    }
}

void DeviceAudio::closeStream() {
    Mix_FreeMusic(stream_);
    stream_ = nullptr;
    streamId_ = 0;
}

int DeviceAudio::channelOf(int id) const {
    const auto found = std::ranges::find(channelIds_, id);
    return found == channelIds_.end() ? kNoChannel : static_cast<int>(found - channelIds_.begin());
}

}  // namespace engine
