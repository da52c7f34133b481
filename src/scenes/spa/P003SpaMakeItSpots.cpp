// The five spots on her skin: the needle opens each, and the pimple oil then heals it.

#include <algorithm>

#include "app/Common.h"
#include "app/GRUtils.h"
#include "framework/DQSprite.h"
#include "scenes/spa/P003SpaMakeIt.h"
#include "scenes/spa/SpaTreatment.h"

using namespace engine;

namespace {

constexpr const char* kSpot = "india";

// A spot's user string.
constexpr const char* kFresh = "indiaState001";
constexpr const char* kOpened = "indiaState002";
constexpr const char* kHealed = "";

constexpr int kPopLift = 10;

}  // namespace

// Both tools depend on this start: the needle looks for spots in the fresh state, and the pimple
// oil is finished when none is visible.
void P003SpaMakeIt::showSpots() {
    for (DQSprite* spot : parts(kSpot, kSpotCount)) {
        spot->setVisible(true);
        spot->setUserString(kFresh);
    }
}

// Answers the spots in the given state that lie under the tool's tip, which is a part of its own
// and not the finger's position. The list is a filtered copy, so callers may change the spots
// while they loop over it.
std::vector<DQSprite*> P003SpaMakeIt::spotsUnder(const char* tip, const char* state) const {
    const Vec2 point = part(tip)->getPositionWorld();
    std::vector<DQSprite*> spots = parts(kSpot, kSpotCount);
    std::erase_if(
        spots, [&](DQSprite* spot) { return spot->getUserString() != state || !isRightAreaWithSpaTool(spot, point); });
    return spots;
}

void P003SpaMakeIt::checkMoveNeedleEvent(DQSprite* tool, DQTouchEvent* event) {
    if (!isTimeToCheck()) return;

    for (DQSprite* spot : spotsUnder("needleCheckPoint", kFresh)) {
        // Leaving the fresh state keeps a spot from being opened twice. It has to come before the
        // check below, which counts the fresh ones.
        spot->setUserString(kOpened);
        spot->loadSpriteTexture(SpaTreatment::picture("india002"));
        GRUtils::playPartilce("particles/spaIndia001.plist", spot->getParent(), spot->getPosition(),
                              spot->getLocalZOrder() + kPopLift);
        Common::sound.play("Spa:007");
        Common::sound.play("Spa:015");
        checkModelNeedleAllFinished(tool, event);
    }
}

// Runs after every opened spot and acts only when none is fresh. If the tip opens the last two in
// one move, the first call still finds the second one fresh, so the needle is finished just once.
void P003SpaMakeIt::checkModelNeedleAllFinished(DQSprite* tool, DQTouchEvent* event) {
    const auto isFresh = [](const DQSprite* spot) { return spot->getUserString() == kFresh; };
    if (std::ranges::any_of(parts(kSpot, kSpotCount), isFresh)) return;

    tool->endThisTouch(event->touch);
    finishTool(tool);
}

void P003SpaMakeIt::checkMovePimpleOilEvent(DQSprite* tool, DQTouchEvent* event) {
    if (!isTimeToCheck()) return;

    for (DQSprite* spot : spotsUnder("pimpleOilCheckPoint", kOpened)) {
        spot->setUserString(kHealed);
        // The spot must be hidden before the check, which goes by visibility and not by the user
        // string.
        spot->setVisible(false);
        Common::sound.play("Spa:008");
        checkModelPimpleOilAllFinished(tool, event);
    }
}

void P003SpaMakeIt::checkModelPimpleOilAllFinished(DQSprite* tool, DQTouchEvent* event) {
    if (std::ranges::any_of(parts(kSpot, kSpotCount), &DQSprite::isVisible)) return;

    tool->endThisTouch(event->touch);
    finishTool(tool);
}
