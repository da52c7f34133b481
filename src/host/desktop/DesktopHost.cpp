/*
 * Runs the game in an SDL window, from the first log line to the last frame. start() has a fixed
 * order: the window must exist before input, decoration and platform layer can use it, and
 * launching comes last. After that each turn of run() hands out the waiting events, delivers
 * reports, shows a frame and sleeps until the next is due. While the frame loop is stopped, a
 * still picture is drawn in its place, and only when there is a reason to.
 */
#include "host/desktop/DesktopHost.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <thread>

#include "engine/audio/Mixer.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Image.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

constexpr const char* kTitle = "Velandra";
constexpr const char* kIconFile = "appIcon.png";
/// Out of sight the game sleeps until an event comes. Only a signal that another thread took does not wake it.
constexpr int kLongestSleepMs = 1000;

/// A closed terminal ends the game as SIGTERM does, which the window's events turn into a clean end. One that the
/// game was started to ignore, as by nohup, stays ignored.
void endOnHangUpAsOnTerm() {
    struct sigaction current {};
    sigaction(SIGHUP, nullptr, &current);
    // Read beforehand because installing a handler would overwrite the ignored state.
    if (current.sa_handler == SIG_IGN) return;
    struct sigaction asTerm {};
    // SDL turns SIGTERM into an SDL_QUIT event, which handle() answers by ending the director, so
    // a hang-up takes the same way out as a closed window.
    asTerm.sa_handler = [](int /*signal*/) { std::raise(SIGTERM); };
    sigemptyset(&asTerm.sa_mask);
    sigaction(SIGHUP, &asTerm, nullptr);
}

}  // namespace

DesktopHost::DesktopHost() {
    // The sink points into this object, so it must be gone before the object is; the destructor
    // sees to that.
    setLogSink([this](const std::string& tag, const std::string& line) { heldLog_.emplace_back(tag, line); });
}

DesktopHost::~DesktopHost() {
    stop();
    setLogSink(nullptr);
}

bool DesktopHost::start(const Options& options, std::unique_ptr<Application> application, std::string& error) {
    // Hints come before prepare(), which opens the window, since SDL reads them while it sets
    // itself up.
    SDL_SetHint(SDL_HINT_APP_NAME, kTitle);
    DesktopInput::configure();
    const Window::Kind kind = options.fullscreen ? Window::Kind::Fullscreen : Window::Kind::Resizable;
    const bool prepared = prepare(options, kind, std::move(application), error);
    // Called on success and failure alike, so that held lines come out either way; after a failure
    // only those without a tag do.
    releaseLog(prepared);
    if (!prepared) return false;
    endOnHangUpAsOnTerm();

    input_.emplace(window());
    decorateWindow();
    Mixer::instance().openDevice();
    Random::shared().seed(Clock::milliseconds());
    return launch(platform_.emplace(window().handle()), error);
}

void DesktopHost::releaseLog(bool withDebugLines) {
    // The sink goes first, otherwise the lines logged below would be held back again. The "%s"
    // keeps percent signs in a line from being read as a format.
    setLogSink(nullptr);
    for (const auto& [tag, line] : std::exchange(heldLog_, {})) {
        if (tag.empty() || withDebugLines) logTagged(tag.c_str(), "%s", line.c_str());
    }
}

void DesktopHost::decorateWindow() {
    // The game titles only a view that it finds without a title.
    Director::instance().view().setTitle(kTitle);
    window().setTitle(kTitle);

    // The icon is loaded with its plain colours. The setting is shared by all image loading, so it
    // must be switched back on right after.
    Image::setPremultiplyAlphaOff();
    if (const Ref<Image> icon = Image::load(kIconFile)) window().setIcon(*icon);
    Image::setPremultiplyAlphaOn();
}

void DesktopHost::run() {
    while (!Director::instance().hasEnded()) {
        runOnce();
        waitForNextFrame();
    }
}

void DesktopHost::runOnce() {
    // Text input is switched before the events are read, so that it matches the field that has the
    // focus now.
    DesktopInput::followTextFocus();
    for (SDL_Event event{}; SDL_PollEvent(&event) != 0;) handle(event);
    deliverReports();
    showFrame();
}

void DesktopHost::handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
        Director::instance().end();
    } else if (event.type == SDL_WINDOWEVENT) {
        handleWindowEvent(event.window);
    } else if (event.type == SDL_KEYUP && event.key.keysym.sym == SDLK_ESCAPE && platform_->isVideoPlaying()) {
        // Escape during a video breaks it off without a reward. The event stops here, so the game
        // does not also get it as its back key.
        platform_->closeVideo(false);
    } else {
        // Noted before the event is handled, so that a tap is judged by what was on the screen
        // when it came. Input still sees the event during a video, which lets a press begun
        // earlier come to its end.
        const bool isVideoPlaying = platform_->isVideoPlaying();
        input_->handle(event);
        if (const std::optional<Vec2> lifted = input_->liftedAt(event); lifted && isVideoPlaying)
            tapWaitingCard(*lifted);
    }
}

void DesktopHost::handleWindowEvent(const SDL_WindowEvent& event) {
    if (event.windowID != SDL_GetWindowID(window().handle())) return;
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: enterBackground(); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: enterForeground(); break;
        // The view needs real pixels, which can differ from the window's own units on a dense
        // display.
        case SDL_WINDOWEVENT_SIZE_CHANGED: Director::instance().view().setFrameSize(window().getPixelSize()); break;
        default: break;
    }
    // Any event of this window may have spoilt its contents. The flag matters while the frame loop
    // is stopped, as a running loop draws anyway.
    needsRedraw_ = true;
}

// A running loop always makes a frame. A stopped one draws only after a window event or for a
// visible video; otherwise nothing is presented and the last picture stays.
void DesktopHost::showFrame() {
    Director& director = Director::instance();
    if (director.isFrameLoopRunning()) {
        director.runFrame();
    } else if (needsRedraw_ || (platform_->isVideoPlaying() && !isInBackground())) {
        drawStill();
    } else {
        return;
    }
    needsRedraw_ = false;
    if (!isInBackground()) window().present();
}

void DesktopHost::waitForNextFrame() {
    if (isInBackground()) {
        // With a null event SDL only waits and leaves the event in the queue, where the next turn
        // finds it.
        SDL_WaitEventTimeout(nullptr, kLongestSleepMs);
        return;
    }
    const double interval = Director::instance().getFrameInterval();
    // Counted from the last deadline, so that where the display paces the frames there is nothing left to wait for.
    const double now = Clock::seconds();
    // With an interval of 16 ms and a last deadline at 10.000 s, a turn done at 10.010 sleeps 6
    // ms. One done at 10.050 does not sleep, and the deadline moves up to 10.050, so lost time is
    // not made up by a rush of frames.
    nextFrameTime_ = std::max(nextFrameTime_ + interval, now);
    std::this_thread::sleep_for(std::chrono::duration<double>(nextFrameTime_ - now));
}
