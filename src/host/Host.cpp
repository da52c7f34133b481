#include "host/Host.h"

#include "engine/audio/Mixer.h"
#include "engine/input/EventDispatcher.h"
#include "engine/io/Files.h"
#include "engine/io/Store.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

/// Pictures are saved when the queue is drawn, and must be on disk before a commit calls them valid.
void finishSavingPictures() { Director::instance().renderer().render(); }

}  // namespace

bool Host::prepare(const Options& options, Window::Kind kind, std::unique_ptr<Application> application,
                   std::string& error) {
    if (!Files::createFolder(options.saveFolder)) {
        error = "cannot make the save folder " + options.saveFolder + ": choose another with --save-dir";
        return false;
    }
    if (!Store::instance().open(options.saveFolder, error)) return false;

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

bool Host::launch(std::string& error) {
    const AutoreleaseScope scope;
    if (application_->didFinishLaunching()) return true;
    error = "the game failed to start: see the log";
    return false;
}

void Host::enterBackground() {
    if (inBackground_) return;
    inBackground_ = true;

    const AutoreleaseScope scope;
    EventDispatcher& events = Director::instance().events();
    for (const Touch& touch : events.getTouchesDown()) events.touchCancel(touch.id);
    finishSavingPictures();
    application_->didEnterBackground();
    finishSavingPictures();
    Store::instance().commit();
}

void Host::enterForeground() {
    if (!inBackground_) return;
    inBackground_ = false;

    const AutoreleaseScope scope;
    application_->willEnterForeground();
}

void Host::stop() {
    if (!window_) return;

    finishSavingPictures();
    // Before the scene is torn down as well as after, so that nothing that goes wrong there can cost progress.
    Store::instance().commit();
    Director::instance().shutDown();
    Mixer::instance().reset();
    application_.reset();
    drainAutoreleasePool();
    Director::instance().purgeCachedData();
    TextureCache::instance().removeAllTextures();
    Store::instance().close();
    window_.reset();
    inBackground_ = false;
}
