#include "host/Host.h"

#include <malloc.h>

#include <utility>

#include "engine/audio/Mixer.h"
#include "engine/input/EventDispatcher.h"
#include "engine/io/Files.h"
#include "engine/io/Store.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "host/HostTexts.h"
#include "host/LocalServices.h"

using namespace engine;

#ifdef __SANITIZE_ADDRESS__
/// Leaks of libraries that are not ours. SDL talks to the desktop through D-Bus, whose library leaks when no bus is
/// running; Mesa's software rasteriser loses a little memory of its own on some draws.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\nleak:swrast_dri.so\n"; }

/// The leak check follows pointers through the storage each thread keeps for the libraries loaded after start, which
/// it finds by guessing at the C library's bookkeeping; with this C library it now and then guesses an address that is
/// not there and dies at exit. Only the GL driver is loaded after start, and its leaks are overlooked above. A program
/// with options of its own has them instead.
extern "C" __attribute__((weak)) const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
#endif

namespace {

/// Pictures are saved when the queue is drawn, and must be on disk before a commit calls them valid.
void finishSavingPictures() { Director::instance().renderer().render(); }

/// Has each screen's pictures reuse the memory of the last one's, on whichever thread they are decoded. Fresh pages
/// would make loading up to three times as slow, and a heap for each thread would hold a fifth more memory.
void shareOneHeap() {
    constexpr int kLargestPictureBytes = 32 << 20;
    constexpr int kSpareHeapBytes = 128 << 20;
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, kLargestPictureBytes);
    mallopt(M_TRIM_THRESHOLD, kSpareHeapBytes);
}

}  // namespace

bool Host::prepare(const Options& options, Window::Kind kind, std::unique_ptr<Application> application,
                   std::string& error) {
    shareOneHeap();
    if (!Files::createFolder(options.saveFolder)) {
        error = "cannot make the save folder " + options.saveFolder + ": choose another with --save-dir";
        return false;
    }
    if (!Store::instance().open(options.saveFolder, application->storeBudget(), error)) return false;

    window_ = Window::open(kind, options.size, application->contextAttributes(), error);
    if (!window_) {
        Store::instance().close();
        return false;
    }

    application_ = std::move(application);
    Files::instance().setAssetFolder(options.assetFolder);
    Files::instance().setWritablePath(options.saveFolder);
    setDeviceLanguage(options.language);
    View& view = Director::instance().view();
    view = View();
    view.setFrameSize(window_->getPixelSize());
    return true;
}

bool Host::launch(LocalServices& services, std::string& error) {
    services_ = &services;
    PlatformLayer::install(services_);

    const AutoreleaseScope scope;
    if (application_->didFinishLaunching()) return true;
    error = "the game failed to start: see the log";
    return false;
}

void Host::deliverReports() {
    // They wait for the player's return: a video that closed now would start the game behind her back.
    if (inBackground_ || !services_) return;

    const AutoreleaseScope scope;
    tellOfUnsavedProgress();
    services_->pump();
    if (!services_->isVideoPlaying()) waitingCard_.reset();
    wakeApplicationIfDue();
}

void Host::tellOfUnsavedProgress() {
    const Store::Unsaved unsaved = Store::instance().unsaved();
    // Once saving works again, as the player was told it would, she hears of the next time it stops.
    if (unsaved == Store::Unsaved::kSaved) toldOfUnsavedProgress_ = false;
    if (unsaved == Store::Unsaved::kSaved || std::exchange(toldOfUnsavedProgress_, true)) return;
    const char* why = unsaved == Store::Unsaved::kNoRoom ? "unsaved_no_room" : "unsaved_not_writable";
    services_->tell(hostText("unsaved_title"), hostText(why));
}

void Host::drawStill() {
    if (!services_->isVideoPlaying()) {
        Director::instance().drawScene();
        return;
    }
    waitingCard().draw(services_->getVideoSeconds(), LocalServices::kVideoSeconds);
}

WaitingCard& Host::waitingCard() {
    if (!waitingCard_) waitingCard_.emplace();
    return *waitingCard_;
}

void Host::tapWaitingCard(Vec2 point) {
    if (services_ && services_->isVideoPlaying() && waitingCard().isWayBack(point)) services_->closeVideo(false);
}

void Host::enterBackground() {
    inBackground_ = true;
    if (std::exchange(applicationIsAsleep_, true)) return;

    const AutoreleaseScope scope;
    EventDispatcher& events = Director::instance().events();
    for (const Touch& touch : events.getTouchesDown()) events.touchCancel(touch.id);
    finishSavingPictures();
    application_->didEnterBackground();
    finishSavingPictures();
    Store::instance().commit();
}

void Host::enterForeground() {
    inBackground_ = false;
    wakeApplicationIfDue();
}

void Host::wakeApplicationIfDue() {
    // Waking restarts the frame loop, which has to stay stopped until a video has closed.
    if (!applicationIsAsleep_ || services_->isVideoPlaying()) return;
    applicationIsAsleep_ = false;

    const AutoreleaseScope scope;
    application_->willEnterForeground();
    Director::instance().events().dispatchCustom(kForegroundEvent);
}

void Host::stop() {
    if (!window_) return;

    finishSavingPictures();
    // Before the scene is torn down as well as after, so that nothing that goes wrong there can cost progress.
    Store::instance().commit();
    waitingCard_.reset();
    Director::instance().shutDown();
    if (services_) std::exchange(services_, nullptr)->abandon();
    Mixer::instance().reset();
    application_.reset();
    drainAutoreleasePool();
    Director::instance().purgeCachedData(Director::Purge::Everything);
    TextureCache::instance().removeAllTextures();
    Store::instance().close();
    window_.reset();
    inBackground_ = applicationIsAsleep_ = toldOfUnsavedProgress_ = false;
}
