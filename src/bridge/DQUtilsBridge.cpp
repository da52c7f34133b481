/*
 * Carries calls from the game to the platform layer and reports from the platform back into the
 * game. Calls go out as a plain action, a question answered at once, or a request whose callback
 * waits in bridgeState. PlatformLayer::report takes the answers: it handles memory warnings and
 * named events itself, offers the rest to handleActionCallback, and leaves what that declines to
 * the pending callback by starting the timer. Most game events raised on the way are delayed a
 * little through delayExecute.
 */
#include "bridge/BridgeState.h"
#include "bridge/DQUtils.h"
#include "bridge/DQUtilsTimer.h"
#include "bridge/PlatformLayer.h"
#include "bridge/WireText.h"
#include "engine/core/Value.h"
#include "engine/input/EventDispatcher.h"
#include "engine/io/Store.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

constexpr float kEventDelay = 0.1f;

// Listeners receive a pointer to a Value that may be a temporary of the caller, so they must copy
// what they want to keep. Events from postConstant carry a plain character pointer or null
// instead.
void dispatchValue(const std::string& event, const Value& value) {
    Director::instance().events().dispatchCustom(event, &value);
}

// The text is copied into the closure, but `event` is kept as a pointer and must outlive the
// delay.
void postValue(const char* event, const std::string& text) {
    DQUtils::delayExecute(kEventDelay, [event, text](float) { dispatchValue(event, text); });
}

/// `constant` must outlive the delay.
void postConstant(const char* event, const char* constant) {
    DQUtils::delayExecute(kEventDelay, [=](float) { Director::instance().events().dispatchCustom(event, constant); });
}

// Splits at the first comma: "score,10,20" raises "score" with the value "10,20". Text without a
// comma, or with nothing before it, is ignored.
void dispatchNamedEvent(const std::string& nameAndValue) {
    const size_t comma = nameAndValue.find(',');
    if (comma == 0 || comma == std::string::npos) return;
    dispatchValue(nameAndValue.substr(0, comma), nameAndValue.substr(comma + 1));
}

void onVideoStarted(const std::string& text) {
    DQUtils::pauseGameSound();
    // With the loop stopped, these two wait for the video to close.
    postConstant(BridgeEvent::kVideoInterruptsTouches, nullptr);
    postValue(BridgeEvent::kVideoStarted, text);
    Director::instance().stopFrameLoop();
}

void onVideoRewarded() {
    const std::string lockKey = DQUtils::getLastRewardVideoLockKey();
    if (!lockKey.empty()) DQUtils::setGetFreeUnlocked(lockKey, true);
    // The result is read from bridgeState when the delay ends, whereas postValue captures its text
    // at once.
    DQUtils::delayExecute(kEventDelay,
                          [](float) { dispatchValue(BridgeEvent::kVideoRewarded, bridgeState.pendingResult); });
}

void onVideoClosed(const std::string& text) {
    // Undoes the stop made in onVideoStarted, so that delayed events can run again.
    Director::instance().startFrameLoop();
    DQUtils::resumeGameSound();
    postValue(BridgeEvent::kVideoClosed, text);
}

void onPermissionsAnswered(const std::string& answer) {
    // Any answer but exactly "Y" sends an empty text.
    postValue(BridgeEvent::kPermissionsAnswered,
              answer == "Y" ? DQUtils::permission2Str(bridgeState.requestedPermissions) : "");
}

}  // namespace

// ---- Start-up ----

void DQUtils::start() {
    static bool started = false;
    if (std::exchange(started, true)) return;

    DQUtilsTimer::instance();
    // On the first launch this clears kNeverStartedKey and leaves kFirstRunKey unset, so
    // isFirstRunAfterInstall stays true for that whole launch. The second launch finds the former
    // cleared and sets the latter to false.
    Store::instance().setBool(isInstallRun() ? kNeverStartedKey : kFirstRunKey, false);
    Store::instance().flush();
}

bool DQUtils::isFirstRunAfterInstall() { return Store::instance().getBool(kFirstRunKey, true); }

// Turns false once start() has run on the first launch, so ask before that call.
bool DQUtils::isInstallRun() { return Store::instance().getBool(kNeverStartedKey, true); }

void DQUtils::setKavrelNativeAndroidVersion(int version) {
    // Any other answer, including the empty one given without a platform layer, leaves an earlier
    // acceptance in place.
    if (callaction_retstr(ActionCode::kAnnounceNativeVersion, std::to_string(version).c_str()) == "Y") {
        Store::instance().setInt(kNativeVersionAcceptedKey, 1);
    }
}

bool DQUtils::isUseNewAndroidAdRule() { return Store::instance().getInt(kNativeVersionAcceptedKey) == 1; }

// ---- Calls out ----

void DQUtils::callaction_void(int code, std::string_view text) {
    if (PlatformLayer* platform = PlatformLayer::current()) platform->perform(code, std::string(text));
}

std::string DQUtils::callaction_retstr(int code, const char* text) {
    PlatformLayer* platform = PlatformLayer::current();
    return platform ? platform->answer(code, wire::orEmpty(text)) : "";
}

// There is one slot, so a new request replaces a callback still waiting.
void DQUtils::callaction_void_callback(int code, int request, std::string_view text, ActionCallback callback) {
    // The text may belong to the callback that is about to be replaced.
    const std::string argument(text);
    // The state is filled in before the request goes out, so a report made during that call
    // already finds the new callback.
    bridgeState.lastCallbackCode = code;
    bridgeState.pendingCallback = std::move(callback);
    if (PlatformLayer* platform = PlatformLayer::current()) platform->request(code, request, argument);
}

void DQUtils::clearActionCallback() { bridgeState.pendingCallback = nullptr; }

// Keeps its value after clearActionCallback, which resets the callback alone.
int DQUtils::getLastActionCallbackType() { return bridgeState.lastCallbackCode; }

// ---- Reports in ----

void PlatformLayer::report(int result, const std::string& text, int type) {
    // Checked ahead of the type and before any state is written, so a memory warning can't
    // overwrite the result of a waiting request. Named events below leave the state alone too.
    if (result == kLowMemoryResult) {
        TextureCache::instance().removeUnusedTextures();
        return;
    }
    if (type == ReportType::kNamedEvent) {
        dispatchNamedEvent(text);
        return;
    }

    // Both must be set before handleActionCallback, which switches on the type and may need the
    // result.
    bridgeState.pendingResult = result;
    bridgeState.reportType = type;
    if (DQUtils::handleActionCallback(text)) return;

    bridgeState.pendingText = text;
    // The callback isn't called from here; the timer is started once result, type and text are all
    // in place.
    if (bridgeState.pendingCallback) DQUtilsTimer::instance()->start();
}

// True means the report is used up: its text isn't stored and a waiting callback goes on waiting.
// False hands an unlisted type back to report for that callback.
bool DQUtils::handleActionCallback(const std::string& text) {
    switch (bridgeState.reportType) {
        case ReportType::kQuit: Director::instance().end(); break;
        case ReportType::kVideoStarted: onVideoStarted(text); break;
        case ReportType::kVideoRewarded: onVideoRewarded(); break;
        case ReportType::kVideoClosed: onVideoClosed(text); break;
        case ReportType::kMoreGamesShown: postConstant(BridgeEvent::kMoreGames, "show"); break;
        case ReportType::kMoreGamesClosed: postConstant(BridgeEvent::kMoreGames, "close"); break;
        case ReportType::kMoreGamesSelected: postConstant(BridgeEvent::kMoreGames, "selected"); break;
        case ReportType::kSilenceSound: pauseGameSound(); break;
        case ReportType::kOverlayClosed:
        case ReportType::kRestoreSound: resumeGameSound(); break;
        case ReportType::kPermissionsAnswered: onPermissionsAnswered(text); break;
        default: return false;
    }
    return true;
}
