/*
 * Keeps one listener that pauses a node when the app leaves the foreground, and resumes that node
 * on return. GameApplication raises the event on leaving and calls the resume method on coming
 * back. The static listener and node pointer are set and cleared together, so a new registration
 * replaces the last one.
 */
#include "app/GRUtils.h"
#include "engine/core/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

using namespace engine;

namespace {

constexpr const char* kBackgroundEvent = "ApplicationDidEnterBackground";

EventDispatcher& events() { return Director::instance().events(); }

}  // namespace

void GRUtils::setApplicationDidEnterBackgroundCallBack(Node* node, const Callback& onBackground) {
    // Runs before the null test, so passing null just unregisters.
    removeApplicationDidEnterBackgroundCustomEvent();
    if (!node) return;

    const auto pauseAndTell = [node, onBackground](const void*) {
        node->pause();
        log("GR : app enter back ground.....");
        if (onBackground) onBackground();
    };
    s_delegateNode = node;
    s_listener = events().addCustomListener(kBackgroundEvent, pauseAndTell, node);
    // Our own reference keeps the listener readable after the dispatcher drops it, since the
    // resume method asks it whether it is still registered.
    s_listener->retain();
}

void GRUtils::removeApplicationDidEnterBackgroundCustomEvent() {
    if (!s_listener) return;
    log("GR : remove app enter back ground listener.....");
    events().removeListener(s_listener);
    s_listener->release();
    s_listener = nullptr;
    s_delegateNode = nullptr;
}

void GRUtils::startApplicationDidEnterBackgroundCustomEvent() { events().dispatchCustom(kBackgroundEvent); }

void GRUtils::resumeApplicationDidEnterBackgroundCustomEvent() {
    // The listener goes with its node, so it tells whether the node still exists.
    if (s_listener && s_listener->isRegistered()) s_delegateNode->resume();
}
