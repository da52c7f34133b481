// The shop's host, in the skin that the player chose for her.

#include "app/Common.h"
#include "app/GRUtils.h"
#include "bridge/DQUtils.h"
#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "framework/DQScrollLayer.h"
#include "layout/DQSkeletonAnimation.h"
#include "player/PlayerData.h"
#include "player/Stored.h"
#include "scenes/hub/P002.h"

using namespace engine;

namespace {

constexpr const char* kIdle = "aniMood0101";
constexpr const char* kWave = "aniMood0102";
constexpr const char* kCheer = "aniMood0103";
constexpr std::int64_t kPauseBetweenReactionsMs = 3000;
constexpr float kScrollToHostSeconds = 0.3f;

int chosenHost() { return PlayerData::getInstance()->getMallModelNoInt(); }

}  // namespace

void P002::initHost() {
    // A wave or cheer on track 0 plays once, and its end puts her back into the looping idle.
    host_->setOnAnimationComplete([this](int track) {
        if (track == 0) host_->playAnimation(kIdle, true);
    });
    setOnQuietClick(host_, [this](Node* sender, DQTouchEvent* event) { mallModelOnClick(sender, event); });
    refreshMallModelState(false);
}

void P002::refreshMallModelState(bool animate) {
    const int number = chosenHost();
    // The user tag records which host is on show. isSelectedSameWithShowMallModelState() compares
    // it with the player's choice, so the tag must change together with the skin.
    host_->setUserTag(static_cast<float>(number));
    if (animate) {
        const Vec2 middle = host_->getPosition() + Vec2(0, winSize_.height / 2);
        for (const char* file : kEntranceParticles)
            GRUtils::playPartilce(file, host_->getParent(), middle, host_->getLocalZOrder());
        host_->playAnimation(kCheer);
        Common::sound.play("Main:010");
    }
    host_->setToSetupPose();
    host_->clearSkin();
    // The number is padded to two digits, so host 7 wears "skin07".
    host_->setSkin(format("skin%02i", number));
}

bool P002::isSelectedSameWithShowMallModelState() const {
    return static_cast<int>(host_->getUserTag()) == chosenHost();
}

void P002::changeMallModelStateCallBack() {
    log("GR : call back change mall model skin");
    // On the first visit the host is still hidden and the shop already stands at her, so there is
    // no scroll. Choosing the same skin again must also go on, since selectFinishedWithInstall()
    // brings her into view.
    if (stored::read(stored::kIsFirstHubVisit)) {
        refreshMallModelState(true);
        return selectFinishedWithInstall();
    }
    if (isSelectedSameWithShowMallModelState()) return;

    // This may cut short the opening pan, whose end would have given the shop its touches back.
    bgScrollLayer_->stopAllActions();
    bgScrollLayer_->setEnabled(true, true);
    bgScrollLayer_->runAction(
        sequence(moveTo(kScrollToHostSeconds, getScrollToCentre(host_->getPositionX())), call([this] {
                     // The skin changes when the scroll has ended, with her in the middle of the
                     // screen. stopAllActions() also ended any running drift, so the idle wait
                     // starts again here.
                     refreshMallModelState(true);
                     startDelayTimeAutoRunScene(kIdleSeconds);
                 })));
}

void P002::mallModelOnClick(Node* /*sender*/, DQTouchEvent* /*event*/) {
    // Taps within three seconds of an accepted one are ignored.
    if (DQUtils::canClick("mallModelClick", kPauseBetweenReactionsMs))
        host_->playAnimation(DQUtils::randomInt(2) == 0 ? kWave : kCheer);
}
