#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "host/Host.h"
#include "host/headless/RecordingServices.h"

namespace engine {
class Image;
}

/// What the game did besides drawing, each kind in order.
struct Events {
    std::vector<std::string> sounds;              ///< Files started.
    std::vector<std::string> log;                 ///< Lines; tagged ones as "tag: line".
    std::vector<std::string> missing;             ///< Files that failed to load and layout names that were not found.
    std::vector<RecordingServices::Call> bridge;  ///< Calls to the platform layer.
    std::vector<std::string> dialogs;             ///< The texts of the dialogs shown to the player.
};

/// Runs the game unseen and unheard, on a real GL context, one frame at a time. The clock moves only when it is
/// stepped, so a run is as fast as the machine allows and repeats exactly from its seed.
class HeadlessHost : public Host {
public:
    static constexpr int kFramesPerSecond = 60;

    /// Records from here on, so also what the application logs as it is made.
    HeadlessHost() { startRecording(); }
    virtual ~HeadlessHost();

    /// Launches the application; its first scene is running after the next `step`. On failure `error` says why.
    bool start(const Options& options, std::unique_ptr<engine::Application> application, std::string& error);

    /// Lets one frame's time pass, delivers the platform's reports and runs the frame, unless the game has stopped its
    /// loop. Nothing is drawn on the screen, but off-screen passes are real, and are sent off as a present would.
    void step() {
        stepAfter([] {});
    }

    /// Draws what the player would see and reads the screen back, top row first.
    engine::Ref<engine::Image> screenshot();

    /// The other side of the bridge, where a test chooses the answers. They stay chosen from one start to the next.
    RecordingServices& platform() { return platform_; }

    /// What happened since the start or the last `takeEvents`.
    Events events() const;
    Events takeEvents();

protected:
    /// Gives the game its input and steps. All that the game does in a frame happens in here, where it can be timed.
    virtual void stepAfter(const std::function<void()>& input);

private:
    void startRecording();
    void record(std::vector<std::string> Events::*kind, std::string entry);

    mutable std::mutex eventsMutex_;  // Loader threads log too.
    Events events_;
    RecordingServices platform_;
};
