/*
 * Starts the game and carries it through leaving and returning. Launch fits the view, picks the
 * language and shows the splash scene before it sets up the bridge, the session timer and the
 * sounds. Leaving stops the frame loop, notes the time and raises the background event; returning
 * undoes these steps and uses the noted time to decide whether a new session begins.
 */
#include "app/GameApplication.h"

#include <map>

#include "app/Common.h"
#include "app/GRUtils.h"
#include "app/Splash.h"
#include "app/Upcalls.h"
#include "bridge/DQUtils.h"
#include "bridge/KVLocalNotification.h"
#include "engine/core/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/io/Files.h"
#include "engine/platform/Language.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

constexpr const char* kLogTag = "DQUtils";
constexpr const char* kUntitledViewName = "Kavrel Game";
constexpr double kFrameSeconds = 1.0 / 60;
constexpr int kNativeVersion = 2;
// An absence of exactly this length already counts as a new session.
constexpr int kNewSessionAfterMs = 90000;

const std::map<Language, const char*> kLanguageFolders{
    {Language::Chinese, "zh-cn/"},   {Language::French, "fr-fr/"},     {Language::Italian, "it-it/"},
    {Language::German, "de-de/"},    {Language::Spanish, "es-es/"},    {Language::Dutch, "nl-nl/"},
    {Language::Russian, "ru-ru/"},   {Language::Korean, "ko-kr/"},     {Language::Japanese, "ja-jp/"},
    {Language::Hungarian, "hu-hu/"}, {Language::Portuguese, "pt-pt/"}, {Language::Arabic, "ar-sa/"},
};

void fitView(View& view) {
    if (view.getTitle().empty()) view.setTitle(kUntitledViewName);
    view.setDesignSize(kDesignSize, Common::isWideScreenDevice() ? View::Fit::FixedHeight : View::Fit::NoBorder);

    // Read after the design size is set, because the fit decides what is visible. On wide screens
    // the whole design size counts as visible. A visible width of 960 in a window of 1024 makes
    // TO_SCALE_WIDTH 0.9375.
    const Size visible = Common::isWideScreenDevice() ? kDesignSize : view.getVisibleRect().size;
    TO_SCALE_WIDTH = visible.width / view.getWindowSize().width;
    TO_SCALE_HEIGHT = visible.height / view.getWindowSize().height;
}

void chooseLanguage() {
    // A device set to Chinese gets English. English has no entry in the folder map, so no search
    // path is added for it.
    const Language language = deviceLanguage() == Language::Chinese ? Language::English : deviceLanguage();
    ConfigLanguageSetting::instance()->setCurLanguage(static_cast<int>(language));
    const auto folder = kLanguageFolders.find(language);
    if (folder != kLanguageFolders.end()) Files::instance().addSearchPath(folder->second, true);
}

void playMoreGamesSound(const void* eventData) {
    // The event data must be a null-terminated string. Null becomes an empty name, which matches
    // none of the sounds, and so does an unknown name.
    const std::string_view event = eventData ? static_cast<const char*>(eventData) : "";
    if (event == "show") Common::sound.play("Common:popup");
    if (event == "close") Common::sound.play("Common:close");
    if (event == "selected") Common::sound.play("Common:button");
}

}  // namespace

std::unique_ptr<GameApplication> GameApplication::create() {
    logTagged("main", "Creating the application");
    return std::make_unique<GameApplication>();
}

ContextAttributes GameApplication::contextAttributes() const {
    return {.redBits = 8, .greenBits = 8, .blueBits = 8, .alphaBits = 8, .depthBits = 24, .stencilBits = 8};
}

engine::Store::Budget GameApplication::storeBudget() const { return storedBudget(); }

bool GameApplication::didFinishLaunching() {
    Director& director = Director::instance();
    fitView(director.view());
    chooseLanguage();
    director.setFrameInterval(kFrameSeconds);
    // The language is chosen before this, so the splash scene is created with the search path
    // already in place.
    director.runScene(Splash::createScene());

    DQUtils::start();
    DQUtils::setKavrelNativeAndroidVersion(kNativeVersion);
    DQUtils::randomize();
    // Gives the first return to the foreground a time to measure from, even if no departure has
    // been recorded.
    backgroundTime_ = DQUtils::millisecond();
    sessionTimer_.sessionStart();
    Common::loadCommonEffect();
    DQUtils::setMoreGameEventCallbackEnabled();
    director.events().addCustomListener(BridgeEvent::kMoreGames, playMoreGamesSound);
    KVLocalNotification::clearLocalNotification();
    logTagged(kLogTag, "%s: %s", __func__, "-- APP TARGET Google --");
    return true;
}

void GameApplication::didEnterBackground() {
    Director::instance().stopFrameLoop();
    DQUtils::pauseSound3x();
    backgroundTime_ = DQUtils::millisecond();
    // Pauses the node registered with GRUtils and runs its callback; willEnterForeground resumes
    // the node if its listener is still registered.
    GRUtils::startApplicationDidEnterBackgroundCustomEvent();
    KVLocalNotification::setLocalNotification();
}

void GameApplication::willEnterForeground() {
    Director::instance().startFrameLoop();
    GRUtils::resumeApplicationDidEnterBackgroundCustomEvent();
    DQUtils::resumeSound();

    // Leaving at 10000 and returning at 99999 continues the session; returning at 100000 starts a
    // new one. The timer hears of new sessions only, while the bridge is told the result either
    // way.
    const bool isNewSession = DQUtils::millisecond() - backgroundTime_ >= kNewSessionAfterMs;
    if (isNewSession)
        sessionTimer_.sessionResume();
    else
        logTagged(kLogTag, "%s: %s %d", __func__, "session resume less than:", kNewSessionAfterMs);
    KVLocalNotification::clearLocalNotification();
    DQUtils::onAppResume(isNewSession);
}
