#pragma once

#include <string>

namespace engine {

/// What makes the mixer's sounds heard. It only takes orders, and never makes the caller wait.
/// This base class is the silent back end.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    /// Called when a file will probably be played soon.
    virtual void load(const std::string& /*fullPath*/, double /*seconds*/) {}
    /// Called when a file is no longer wanted, after its sounds were stopped.
    virtual void unload(const std::string& /*fullPath*/) {}

    /// Called for a sound that starts, loaded or not. One that does not loop ends by itself, with no further call.
    virtual void play(int /*id*/, const std::string& /*fullPath*/, double /*seconds*/, bool /*loop*/,
                      float /*volume*/) {}
    virtual void stop(int /*id*/) {}
    virtual void setPaused(int /*id*/, bool /*paused*/) {}
    virtual void setVolume(int /*id*/, float /*volume*/) {}
};

}  // namespace engine
