/*
 * Drives the program frame by frame: time advances, a pending scene takes over, the scene is
 * drawn, then autoreleased objects and the store are dealt with. runScene() only records a
 * request, which changeScene() carries out after the scheduler has run, so a scene is not replaced
 * in the middle of its own actions. Purges can likewise be held back and merged into one.
 */
#include "engine/scene/Director.h"

#include <malloc.h>

#include <utility>

#include "engine/action/Scheduler.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Clock.h"
#include "engine/input/EventDispatcher.h"
#include "engine/io/Store.h"
#include "engine/render/Renderer.h"
#include "engine/scene/FadeTransition.h"

namespace engine {

Director& Director::instance() {
    // Never destroyed: static objects still talk to it while the process exits.
    static auto* director = new Director;
    return *director;
}

Director::Director() : scheduler_(std::make_unique<Scheduler>()), events_(std::make_unique<EventDispatcher>()) {}

Director::~Director() = default;

Renderer& Director::renderer() {
    if (!renderer_) renderer_ = std::make_unique<Renderer>();
    return *renderer_;
}

void Director::runScene(Scene* scene) { nextScene_ = scene; }

void Director::stopFrameLoop() {
    frameLoopRunning_ = false;
    // runFrame() now returns before it reaches Store::endFrame(), so commits cannot wait for the
    // end of a frame.
    Store::instance().setCommitAtOnce(true);
}

void Director::startFrameLoop() {
    frameLoopRunning_ = true;
    hasLastFrameTime_ = false;
    Store::instance().setCommitAtOnce(false);
}

void Director::purgeCachedData(Purge purge) {
    if (purgesHeld_) {
        // Everything comes after Unused in the enum, so the stronger of the merged requests wins.
        waitingPurge_ = std::max(purge, waitingPurge_.value_or(purge));
        return;
    }
    renderer().purgeUnusedResources();
    if (purge == Purge::Everything) renderer().releaseDeviceHolds();
    malloc_trim(0);
}

void Director::releasePurges() {
    // This must come first, or purgeCachedData() would put the request back to wait.
    purgesHeld_ = false;
    if (const std::optional<Purge> purge = std::exchange(waitingPurge_, std::nullopt)) purgeCachedData(*purge);
}

void Director::runFrame() {
    if (!frameLoopRunning_) return;
    ++frameCount_;
    Mixer::instance().update();
    scheduler_->advance(takeElapsedTime());
    // A runScene() call made by an action or timer above takes effect in this same frame.
    if (nextScene_) changeScene();
    drawScene();
    drainAutoreleasePool();
    Store::instance().endFrame();
}

void Director::drawScene() {
    Renderer& screen = renderer();
    screen.beginFrame(view_);
    if (runningScene_) runningScene_->visit(screen, {});
    screen.render();
    screen.endFrame();
}

float Director::takeElapsedTime() {
    const double now = Clock::seconds();
    const double previous = std::exchange(lastFrameTime_, now);
    // The exchange yields the old flag, so the first frame after a start gets 0 and the stopped
    // time is not played back. Frames at 10.00 and 10.25 seconds give 0 and then 0.25.
    return std::exchange(hasLastFrameTime_, true) ? static_cast<float>(now - previous) : 0;
}

void Director::changeScene() {
    // The inner exchange empties nextScene_, and the outer one hands back the old scene, which
    // `outgoing` keeps alive through its exit calls.
    Ref<Scene> outgoing = std::exchange(runningScene_, std::exchange(nextScene_, nullptr));
    if (outgoing == runningScene_) return;

    if (auto* transition = dynamic_cast<FadeTransition*>(runningScene_.get())) {
        // The outgoing scene goes on running under the transition, which makes its exit calls
        // later.
        transition->takeOver(outgoing);
    } else if (outgoing) {
        outgoing->onExitTransitionDidStart();
        outgoing->onExit();
        outgoing->cleanup();
    }
    // Let go before the new scene enters, so that the old one need not stay in memory beside it.
    outgoing = nullptr;

    if (!runningScene_) return;
    if (!runningScene_->isRunning()) runningScene_->onEnter();  // A transition has entered its scene already.
    runningScene_->onEnterTransitionDidFinish();
}

void Director::waitForLoaders() {
    for (const Loader& loader : loaders_) loader.waitUntilIdle();
}

void Director::shutDown() {
    for (const Loader& loader : loaders_) loader.stop();
    // With no next scene, changeScene() ends the running one by the usual exit calls and enters
    // nothing.
    nextScene_ = nullptr;
    changeScene();
    scheduler_->clear();
    events_->clear();
    drainAutoreleasePool();
    // Without this check the purge would create a renderer only to empty it.
    if (renderer_) purgeCachedData(Purge::Everything);
    ended_ = false;
    startFrameLoop();
}

}  // namespace engine
