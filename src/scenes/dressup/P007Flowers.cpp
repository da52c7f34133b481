// The second step: bouquets tumble onto the stand, and are tapped or carried to the bride.

#include "app/Common.h"
#include "app/GRUtils.h"
#include "bridge/DQUtils.h"
#include "engine/action/Actions.h"
#include "engine/core/Text.h"
#include "framework/DQSprite.h"
#include "layout/DQLayerJson.h"
#include "player/UnlockUtils.h"
#include "scenes/common/SideBar.h"
#include "scenes/doll/ModelLayer.h"
#include "scenes/dressup/P007.h"

using namespace engine;

namespace {

/// The flowers' lock types follow those of the five categories that have thumbnails.
constexpr int kFlowerToolGroup = 5;
constexpr int kClearAlpha = 30;
constexpr int kCarriedZ = 1000;
constexpr Vec2 kPriceOffset{0, 70};
constexpr int kPriceLift = 100;

constexpr const char* kPathFile = "game/p007_dressup/flower.plist";
constexpr int kPathSpacing = 10;
constexpr int kPathSamples = 8;
constexpr Vec2 kPathOffset{0, -70};
/// How many of the path's points each flower travels. content/dressup/flower_stand.py lays the path to suit.
constexpr std::size_t kDropPoints[P007::kFlowerCount] = {80, 70, 60, 50, 40, 32, 28, 15, 6, 1};
/// A curve through three points takes this many seconds, divided by the number of points in the path.
constexpr float kPathSeconds = 5;
constexpr float kDropIntervalSeconds = 0.1f;

std::string toolKeyOf(const Node* flower) { return format("handFlower%03i", flower->getTag()); }

/// Null without a path, which leaves the flower where the layout has it.
Action* travel(const std::vector<Vec2>& points, std::size_t count) {
    if (points.empty()) return nullptr;

    const auto point = [&points](std::size_t n) { return points[n] + kPathOffset; };
    const float seconds = kPathSeconds / static_cast<float>(points.size());
    std::vector<Action*> moves{place(point(0))};
    for (std::size_t n = 1; n < count && n + 2 < points.size(); n += 3)
        moves.push_back(bezierTo(seconds, point(n), point(n + 1), point(n + 2)));
    return sequence(moves);
}

}  // namespace

const std::vector<Vec2>& P007::flowerPath() {
    if (!flowerPath_) {
        auto curves = DQUtils::readBezierPonitsFromPlist(kPathFile, kPathSpacing, kPathSamples);
        flowerPath_ = curves.empty() ? std::vector<Vec2>{} : std::move(curves.front());
    }
    return *flowerPath_;
}

DQSprite* P007::getFlower(int number) const { return sceneJson_->getSubSprite(format("flowerThum%03i", number)); }

void P007::setSelectedStateWithHandFlower(int number) {
    for (int each = 1; each <= kFlowerCount; ++each)
        if (DQSprite* flower = getFlower(each))
            flower->loadSpriteTexture(
                format("game/p007_dressup/flower/flowerThumb/%03i%s.png", each, each == number ? "_s" : ""));
}

// ---- Coming and going ----

void P007::playHandFlowerEnterOrExitAni(bool enter) {
    DQSprite* tray = sceneJson_->getSubSprite("tray");
    if (enter) {
        playMakeToolEnterSeceneAni(tray, 0, false, {}, true, SideBar::kSlideSeconds, "");
    } else {
        playMakeToolExitSceneAni(tray, false, {});
    }

    std::vector<int> lockTypes = getLockTypes(kFlowerToolGroup);
    lockTypes.resize(kFlowerCount);
    for (int number = 1; number <= kFlowerCount; ++number) {
        DQSprite* flower = getFlower(number);
        if (!flower) continue;
        if (enter) {
            flower->setTag(number);
            playHandFlowerDropAni(flower, number, static_cast<float>(number) * kDropIntervalSeconds,
                                  lockTypes[number - 1]);
        } else {
            // One that is still flying back would never get to take its copy away.
            removeToolCopy(flower);
            playMakeToolExitSceneAni(flower, true, {});
        }
    }
}

void P007::playHandFlowerDropAni(DQSprite* flower, int number, float delay, int lockType) {
    flower->stopAllActions();
    flower->restoreSavedPosition();
    flower->runAction(sequence(engine::delay(delay), show(), travel(flowerPath(), kDropPoints[number - 1]),
                               call([=, this] { settleFlower(flower, lockType); })));
    Common::sound.play("Dressup:005");
    flower->setEnabled(false, true);
}

void P007::settleFlower(DQSprite* flower, int lockType) {
    // She may finish before the last ones land, and no price belongs over the result.
    if (taskFinishedLayer_) return;

    const std::string key = toolKeyOf(flower);
    flower->saveCurrentProperties();
    setMakeupToolEvent(flower, true);
    UnlockUtils::addToolLockTagPic(key, lockType, UnlockUtils::getToolPrice(key), flower->getParent(),
                                   flower->getPosition() + kPriceOffset, flower->getLocalZOrder() + kPriceLift, 1);
}

// ---- Picking one ----

bool P007::makeToolOnTouchAble(Node* tool, DQTouchEvent* event) {
    return GRUtils::isAlphaWithThisPos(static_cast<DQSprite*>(tool), event->touch->location, kClearAlpha) &&
           UnlockUtils::isCanUseThisTool(toolKeyOf(tool));
}

bool P007::makeToolWillMoveTo(Node* tool, DQTouchEvent* event) {
    if (getToolNoByToolName(tool->getName()) == kFlowerCount) return false;

    event->setIsClick(false);
    tool->setLocalZOrder(kCarriedZ);
    leaveToolCopy(static_cast<DQSprite*>(tool));
    return true;
}

void P007::makeToolOnTouchEnded(Node* tool, DQTouchEvent* event) {
    auto* flower = static_cast<DQSprite*>(tool);
    if (!event->isClick() && !isMoveToModel(flower))
        return resumeMakeToolState(flower, [flower] { removeToolCopy(flower); });

    removeToolCopy(flower);
    flower->restoreSavedZOrder();
    flower->restoreSavedPosition();
    flower->restoreSavedRotation();
    giveFlower(flower);
    if (event->isClick()) Common::sound.play("Common:011");
    Common::sound.play("Dressup:004");
}

bool P007::isMoveToModel(DQSprite* flower) const {
    return GRUtils::isContainsPoint(sceneJson_->getSubNode("model"), flower->getPositionWorld());
}

void P007::giveFlower(DQSprite* flower) {
    const int number = getToolNoByToolName(flower->getName());
    modelLayer_->changeModelHandFlowers(number - 1, true);
    setSelectedStateWithHandFlower(number);
    celebrateAt("changeFlowerParticle");
}
