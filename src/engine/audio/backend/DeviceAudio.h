#pragma once

#include <SDL_mixer.h>

#include <array>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/audio/AudioBackend.h"

namespace engine {

/// The back end on the system's sound device.
///
/// Decoding a file holds the device's lock, so every order is carried out on a thread of its own, in the order given,
/// and the frame never waits. Effects are decoded whole, when that thread has nothing more urgent; music is streamed.
/// No file larger than an effect can be is decoded whole.
class DeviceAudio final : public AudioBackend {
public:
    /// Null, and logged, when there is no sound device.
    static std::unique_ptr<DeviceAudio> open();
    ~DeviceAudio() override;

    void load(const std::string& fullPath, double seconds) override;
    void unload(const std::string& fullPath) override;
    void play(int id, const std::string& fullPath, double seconds, bool loop, float volume) override;
    void stop(int id) override;
    void setPaused(int id, bool paused) override;
    void setVolume(int id, float volume) override;

private:
    static constexpr int kChannelCount = 32;
    using Order = std::function<void()>;

    DeviceAudio();

    void post(Order order);
    void work();
    Order nextOrder();

    // On the worker thread.
    Mix_Chunk* decode(const std::string& fullPath, double seconds);
    void playStreamed(int id, const std::string& fullPath, bool loop, float volume);
    void playDecoded(int id, const std::string& fullPath, double seconds, bool loop, float volume);
    void closeStream();
    int channelOf(int id) const;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Order> orders_;
    struct FileToDecode {
        std::string fullPath;
        double seconds;
    };
    std::deque<FileToDecode> filesToDecode_;
    bool closing_ = false;

    // The worker thread's own.
    std::map<std::string, Mix_Chunk*> decoded_;
    std::array<int, kChannelCount> channelIds_{};
    Mix_Music* stream_ = nullptr;
    int streamId_ = 0;

    std::thread worker_;
};

}  // namespace engine
