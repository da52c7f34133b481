/*
 * Runs the game on a stepped clock and records what it does. After start, each frame goes through
 * stepAfter. Sounds, log lines and missing names arrive through callbacks into events_, while
 * bridge calls and dialogs stay in platform_ until events or takeEvents joins them in.
 */
#include "host/headless/HeadlessHost.h"

#include <utility>

#include "engine/audio/Mixer.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

using namespace engine;

HeadlessHost::~HeadlessHost() {
    // Stops first, while the sinks can still record what stopping logs. They capture this, so they
    // must not outlive the host.
    stop();
    setLogSink(nullptr);
    setMissingSink(nullptr);
}

bool HeadlessHost::start(const Options& options, std::unique_ptr<Application> application, std::string& error) {
    stop();
    startRecording();
    // Clock and random numbers are set before prepare, so that whatever it runs already depends on
    // the seed alone.
    Clock::useStepped(options.seed);
    Random::shared().seed(options.seed);
    if (!prepare(options, Window::Kind::Offscreen, std::move(application), error)) return false;

    Director::instance().renderer().setScreenRasterising(false);
    return launch(platform_, error);
}

void HeadlessHost::stepAfter(const std::function<void()>& input) {
    input();
    Director& director = Director::instance();
    // Loaders finish before the clock moves. Otherwise the frame in which a file arrives would
    // depend on the speed of the machine, and runs would not repeat.
    director.waitForLoaders();
    Clock::advance(1.0 / kFramesPerSecond);
    deliverReports();
    director.runFrame();
    director.renderer().flush();
}

Ref<Image> HeadlessHost::screenshot() {
    Renderer& renderer = Director::instance().renderer();
    const bool wasRasterising = renderer.isScreenRasterising();
    // Ordinary frames leave the screen unrasterised, so it has to be drawn again before there is
    // anything to read.
    renderer.setScreenRasterising(true);
    drawStill();
    renderer.setScreenRasterising(wasRasterising);
    return renderer.readScreen();
}

Events HeadlessHost::events() const {
    const std::lock_guard lock(eventsMutex_);
    Events events = events_;
    events.bridge = platform_.calls();
    events.dialogs = platform_.dialogs();
    return events;
}

Events HeadlessHost::takeEvents() {
    // Nothing may log while this is held: the log sink calls record, which takes the same
    // non-recursive mutex.
    const std::lock_guard lock(eventsMutex_);
    events_.bridge = platform_.takeCalls();
    events_.dialogs = platform_.takeDialogs();
    return std::exchange(events_, {});
}

void HeadlessHost::startRecording() {
    setLogSink([this](const std::string& tag, const std::string& line) {
        record(&Events::log, tag.empty() ? line : tag + ": " + line);
    });
    setMissingSink([this](const std::string& name) { record(&Events::missing, name); });
    Mixer::instance().setPlayObserver([this](const std::string& file) { record(&Events::sounds, file); });
}

void HeadlessHost::record(std::vector<std::string> Events::*kind, std::string entry) {
    const std::lock_guard lock(eventsMutex_);
    (events_.*kind).push_back(std::move(entry));
}
