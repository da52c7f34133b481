/*
 * Puts a start and a resume through the same delayed step on the engine's scheduler: both wait,
 * then ask the platform for its more-games data and its rating check, except on one store.
 */
#include "app/SessionTimer.h"

#include "app/config/CommonTemplate.h"
#include "bridge/DQUtils.h"
#include "engine/action/Scheduler.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

constexpr float kSessionDelay = 2;
constexpr const char* kStoreWithoutPromotion = "Huawei_InTouch";

Scheduler& scheduler() { return Director::instance().scheduler(); }

}  // namespace

// The waiting callbacks capture `this`, so they have to go before the object does.
SessionTimer::~SessionTimer() { scheduler().unscheduleAll(this); }

void SessionTimer::sessionStart() {
    scheduler().scheduleOnce(this, "start", kSessionDelay, [this](float dt) { onSessionStartTimer(dt); });
}

void SessionTimer::sessionResume() {
    scheduler().scheduleOnce(this, "resume", kSessionDelay, [this](float dt) { onSessionResumeTimer(dt); });
}

void SessionTimer::onSessionStartTimer(float /*dt*/) {
    if (DQUtils::getPlatformStoreName() == kStoreWithoutPromotion) return;
    DQUtils::updateMoreGameData("", true, CommonTemplate::valueOf(CommonTemplate::kAppId).c_str());
    DQUtils::checkRatingOnStartup(nullptr, "", CommonTemplate::valueOf(CommonTemplate::kStoreLink), false);
}
