#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/View.h"

namespace engine {

class EventDispatcher;
class Renderer;
class Scene;
class Scheduler;

/// Runs the frames and owns what a frame needs. It is made on first use and lives as long as the process.
class Director {
public:
    static Director& instance();

    View& view() { return view_; }
    Scheduler& scheduler() { return *scheduler_; }
    EventDispatcher& events() { return *events_; }
    /// Made on first use, which needs a current GL context.
    Renderer& renderer();

    Size getWindowSize() const { return view_.getWindowSize(); }
    Rect getVisibleRect() const { return view_.getVisibleRect(); }
    Size getVisibleSize() const { return getVisibleRect().size; }
    Vec2 getVisibleOrigin() const { return getVisibleRect().origin; }

    /// Makes `scene` the running scene in the next frame, after that frame's actions and timers.
    void runScene(Scene* scene);
    Scene* getRunningScene() const { return runningScene_; }

    /// While the loop is stopped nothing advances and the store commits at once. The first frame after it has no
    /// elapsed time. Hosts go on delivering input and reports.
    void stopFrameLoop();
    void startFrameLoop();
    bool isFrameLoopRunning() const { return frameLoopRunning_; }
    void setFrameInterval(double seconds) { frameInterval_ = seconds; }
    double getFrameInterval() const { return frameInterval_; }
    std::uint64_t getFrameCount() const { return frameCount_; }

    /// Asks the host to quit.
    void end() { ended_ = true; }
    bool hasEnded() const { return ended_; }

    /// How much a purge lets go of.
    enum class Purge {
        Unused,  ///< What nothing uses: cheap enough for the middle of play.
        /// Also the device's hold on deleted pictures and the screen's copy, which costs a wait for the device: for
        /// between scenes, while the curtain hides it.
        Everything,
    };
    /// Drops the textures, sprite frames and fonts that nothing uses, and gives the memory that they held back to the
    /// system: the allocator keeps freed pictures on its heap, which would otherwise grow with each screen's mix.
    void purgeCachedData(Purge purge = Purge::Unused);
    /// While purges are held, a purge only waits for the release, which then does one for all that were asked. Whoever
    /// builds much at once holds them, so that a picture dropped early in the build is not decoded again later in it.
    void holdPurges() { purgesHeld_ = true; }
    void releasePurges();

    // For hosts.

    /// One frame, unless the loop is stopped: sounds, actions and timers, a pending change of scene, drawing, the
    /// autorelease pool, and last the store's commit.
    void runFrame();
    /// Draws the running scene as it stands, without advancing anything.
    void drawScene();
    /// Blocks until every loader thread is idle, which makes a stepped run repeatable.
    void waitForLoaders();
    /// Stops the loader threads, ends the scene and drops every action, timer and listener. Call it while the GL
    /// context still exists. The director can be used again afterwards.
    void shutDown();

    // For modules with threads of their own, which register once.

    struct Loader {
        std::function<void()> waitUntilIdle;
        std::function<void()> stop;  ///< Joins the threads; they may be started again later.
    };
    void addLoader(Loader loader) { loaders_.push_back(std::move(loader)); }

private:
    Director();
    ~Director();

    float takeElapsedTime();
    void changeScene();

    View view_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<EventDispatcher> events_;
    std::unique_ptr<Renderer> renderer_;
    std::vector<Loader> loaders_;
    Ref<Scene> runningScene_;
    Ref<Scene> nextScene_;
    double frameInterval_ = 1.0 / 60;
    double lastFrameTime_ = 0;
    std::uint64_t frameCount_ = 0;
    bool hasLastFrameTime_ = false;
    bool frameLoopRunning_ = true;
    bool purgesHeld_ = false;
    std::optional<Purge> waitingPurge_;
    bool ended_ = false;
};

}  // namespace engine
