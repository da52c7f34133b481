// Taking a tool from the tray, dragging it and letting it go. What it does on the way is in the file of its kind.

#include <algorithm>
#include <optional>

#include "app/Common.h"
#include "app/GRUtils.h"
#include "engine/action/Actions.h"
#include "framework/DQSprite.h"
#include "layout/DQLayerJson.h"
#include "scenes/spa/P003SpaMakeIt.h"
#include "scenes/spa/SpaTreatment.h"

using namespace engine;
using namespace SpaTool;

namespace {

constexpr float kLiftSeconds = 0.1f;

/// How a tool is held. At rest, its picture is named after its key.
struct Grip {
    const char* key;
    // Null keeps the resting picture.
    const char* heldPicture = nullptr;
    // Without a value the tool keeps the angle it has.
    std::optional<float> angle = std::nullopt;
    // When false, the tool is not brought to the finger at the first touch but stays where it was
    // taken.
    bool goesUnderFinger = true;
};

constexpr Grip kPlainGrip{.key = ""};
// Only tools that differ from the plain grip are listed. The towel and the sponge, for example,
// are absent: they keep their picture and angle and just go to the finger.
constexpr Grip kGrips[] = {
    {.key = kAttar, .heldPicture = "attarOpen", .goesUnderFinger = false},
    {.key = kNeedle, .angle = 60},
    {.key = kPimpleOil, .heldPicture = "pimpleOil004", .angle = -20},
    {.key = kOil, .angle = 10},
    {.key = kMilk, .heldPicture = "milk004", .angle = -20},
};

// The reference points into the constants above, so it stays valid for callers to keep.
const Grip& gripOf(const std::string& key) {
    const auto* grip = std::ranges::find_if(kGrips, [&](const Grip& candidate) { return key == candidate.key; });
    return grip == std::end(kGrips) ? kPlainGrip : *grip;
}

// For these two, a drag is an oil stroke: it is begun, continued and ended by the three stroke
// methods, and continueOilStroke decides whether the tool may move.
bool paints(const std::string& key) { return key == kOil || key == kClean; }

}  // namespace

void P003SpaMakeIt::setSpaToolEvent(DQSprite* tool) {
    if (const auto* area = sceneJson_->findSubNode<DQLayer>(keyOf(tool) + "TouchRect"))
        tool->setCustomizeTouchRect(area->getBoundingBox(), /*inNodeSpace=*/true);
    // playSpaToolEnterScene calls this after the slide, so what is saved is the tool at its place
    // on the tray, not below the screen.
    tool->saveCurrentProperties();
    tool->noClickMoveEffect();
    tool->setOnTouchAble(std::bind_front(&P003SpaMakeIt::spaToolOnTouchAble, this));
    tool->setOnWillMoveTo(std::bind_front(&P003SpaMakeIt::spaToolOnWillMoveTo, this));
    tool->setOnTouchEnded(std::bind_front(&P003SpaMakeIt::spaToolOnTouchEnded, this));
}

bool P003SpaMakeIt::spaToolOnTouchAble(Node* node, DQTouchEvent* event) {
    Common::sound.play("Common:011");
    // From now on the guiding hand waits some seconds for each new tool instead of coming at once.
    hasTouchedTool_ = true;
    stopTimerWithNewPlayerGuide();

    const std::string key = keyOf(node);
    if (key == kIce)
        showMoveIce(event);
    else if (key == kStone)
        showMoveStone(event);
    else
        liftTool(static_cast<DQSprite*>(node), event);

    // The same call is made again in spaToolOnTouchEnded, so the two belong together: one at the
    // start of the touch and one at its end.
    if (key == kPimpleOil) setAutoPlayOrStopParticle(sceneJson_->getSubParticle("pimpleOilParticle"));
    if (paints(key)) beginOilStroke(key, event);
    return true;
}

void P003SpaMakeIt::liftTool(DQSprite* tool, const DQTouchEvent* event) {
    const std::string key = keyOf(tool);
    const Grip& grip = gripOf(key);
    setVisibleWithToolShadow(key, false);
    if (grip.heldPicture) tool->loadSpriteTexture(SpaTreatment::picture(grip.heldPicture));
    if (!grip.goesUnderFinger) return;

    // The touch is in world coordinates, but moveTo works in those of the tool's parent.
    const Vec2 finger = tool->getParent()->toNodeSpace(event->touch->location);
    tool->stopAllActions();
    tool->runAction(
        spawn(moveTo(kLiftSeconds, finger + touchOffset_), grip.angle ? rotateTo(kLiftSeconds, *grip.angle) : nullptr));
}

// True lets the tool follow the finger; false holds it where it is, because it was used up, stays
// on the tray or was refused by the oil stroke.
bool P003SpaMakeIt::spaToolOnWillMoveTo(Node* node, DQTouchEvent* event) {
    auto* tool = static_cast<DQSprite*>(node);
    const std::string key = keyOf(tool);

    if (key == kTowel || key == kAttar || key == kMilk) {
        // The towel's place serves as the target for all three, and the tool's own position
        // counts, not the finger's.
        if (!isRightAreaWithSpaTool(part("towel001"), tool->getPositionWorld())) return true;
        dropOnCustomer(tool, event);
        return false;
    }
    // The bowls of ice and stones stay on the tray; only a piece travels.
    if (key == kIce) {
        showMoveIce(event);
        checkMoveIceEvent(tool, event);
        return false;
    }
    if (key == kStone) {
        showMoveStone(event);
        checkMoveStoneEvent(tool, event);
        return false;
    }
    if (key == kNeedle) checkMoveNeedleEvent(tool, event);
    if (key == kPimpleOil) checkMovePimpleOilEvent(tool, event);
    return !paints(key) || continueOilStroke(tool, event);
}

void P003SpaMakeIt::spaToolOnTouchEnded(Node* node, DQTouchEvent* event) {
    auto* tool = static_cast<DQSprite*>(node);
    const std::string key = keyOf(tool);
    if (paints(key) && tool->isMoveAble()) endOilStroke(tool, event);
    // Read after endOilStroke, so that a tool which that call makes immovable is not sent back to
    // the tray.
    const bool isUnfinished = tool->isMoveAble();

    // The shadow returns only when the glide has ended. The key is copied because this call is
    // over by then.
    if (isUnfinished) resumeSpaToolState(tool, [this, key] { setVisibleWithToolShadow(key, true); });
    // The small piece of ice or stone glides back as well, and is removed once it has arrived.
    if (movingSmallTool_) resumeSpaToolState(movingSmallTool_, [this] { removeMoveSpaSmallTool(); });

    if (key == kIce) playModelIcePromptAni();
    if (key == kStone) playModelStonePromptAni();
    if (key == kPimpleOil) setAutoPlayOrStopParticle(sceneJson_->getSubParticle("pimpleOilParticle"));
    // The attar and the milk stay open to be poured.
    if (gripOf(key).heldPicture && (isUnfinished || key == kPimpleOil))
        tool->loadSpriteTexture(SpaTreatment::picture(key));
    stopTouchMoveParticle(event);
}

void P003SpaMakeIt::resumeSpaToolState(DQSprite* tool, const Callback& onRested) {
    resumeMakeToolState(tool, onRested);
}

bool P003SpaMakeIt::isRightAreaWithSpaTool(Node* area, Vec2 worldPoint) {
    return GRUtils::isContainsPoint(area, worldPoint);
}
