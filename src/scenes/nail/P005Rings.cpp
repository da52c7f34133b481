// Rings on her fingers, and the two boxes that they come from: one open and large, the other small.

#include "app/Common.h"
#include "app/GRUtils.h"
#include "bridge/DQUtils.h"
#include "engine/action/Actions.h"
#include "engine/core/Text.h"
#include "framework/DQSprite.h"
#include "layout/DQLayerJson.h"
#include "player/UnlockUtils.h"
#include "scenes/nail/P005.h"

using namespace engine;

namespace {

constexpr const char* kFirstBox = "ringBox01";
constexpr const char* kSecondBox = "ringBox02";
/// A box's user string.
constexpr const char* kBigBox = "bigRingBox";
constexpr const char* kSmallBox = "smallRingBox";
// Ring numbers, not positions. Between them the two lists hold each number from 1 to 10 once, and
// ringBoxOnClick uses them to tag just the rings of the box being opened.
constexpr std::array kRingsOfFirstBox{9, 6, 7, 1, 4};
constexpr std::array kRingsOfSecondBox{8, 10, 2, 3, 5};

constexpr std::int64_t kPauseBetweenSwapsMs = 600;
constexpr float kSwapSeconds = 0.5f;
// This must stay longer than kPauseBetweenSwapsMs: at 1 s against 600 ms, the demonstration's
// second swap is not refused as coming too soon.
constexpr float kDemonstrationPause = 1;
constexpr int kDemonstrationTag = 4563;

constexpr float kSettleSeconds = 0.3f;
constexpr float kFallSeconds = 0.5f;
constexpr float kFallDegrees = 720;
constexpr Vec2 kFall{0, -700};

}  // namespace

// ---- On her fingers ----

std::string P005::getRingPicture(int ring) { return format("game/p005_nail/5ring/ringT%02i.png", ring); }

// Reached by a tap, which means the ring finger, and by a drop, which passes the finger that was
// hit. Only the ring finger changes weddingRingNo_.
void P005::playerSelectedRing(int ring, int finger) {
    DQSprite* worn = getSprite("handRingPos", finger);
    if (!worn || !mayChoose()) return;

    GRUtils::playParticleWithScene(sceneJson_, format("ringParticle%02i", finger));
    Common::sound.play("Nail:002");
    if (finger == kRingFinger) weddingRingNo_ = ring;

    // The ring before may still be falling, and would take this one out of sight with it.
    worn->stopAllActions();
    // A fall that was cut short leaves the sprite somewhere below the hand and partly turned. The
    // saved values come from setFingerRingEvent, which must therefore have run first.
    worn->restoreSavedPosition();
    worn->restoreSavedRotation();
    worn->setEnabled(true, true);
    showPicture(worn, getRingPicture(ring));
}

bool P005::isOverFinger(int finger, Vec2 worldPoint) const {
    return GRUtils::isContainsPoint(sceneJson_->getSubLayer(format("ringCheckLayer%02i", finger)), worldPoint);
}

// Not a plain query: it also uses up the carried copy, which is removed if it is over a finger and
// flies back to its box if not. A second call for the same drop would return kNone.
int P005::getSelectFingerNo(DQSprite* ring) {
    if (!movingNailTool_) return kNone;

    int found = kNone;
    // The search stops at the first hit, so where two areas overlap the lower finger number wins.
    for (int finger = 1; finger <= kFingerCount && found == kNone; ++finger)
        if (isOverFinger(finger, movingNailTool_->getPositionWorld())) found = finger;
    releaseMovingNailTool(ring, found != kNone);
    return found;
}

void P005::setFingerRingEvent() {
    for (int finger = 1; finger <= kFingerCount; ++finger) {
        DQSprite* ring = getSprite("handRingPos", finger);
        if (!ring) continue;

        // Both the settling and the fall end at this saved position, so it has to be taken while
        // the ring still lies on the finger.
        ring->saveCurrentProperties();
        ring->noClickMoveEffect();
        ring->setOnTouchAble(std::bind_front(&P005::fingerRingOnTouchAble, this));
        ring->setOnWillMoveTo(std::bind_front(&P005::fingerRingOnWillMoveTo, this));
        ring->setOnTouchEnded(std::bind_front(&P005::fingerRingOnTouchEnded, this));
    }
}

void P005::fingerRingOnTouchEnded(Node* node, DQTouchEvent* /*event*/) {
    auto* ring = static_cast<DQSprite*>(node);
    const int finger = getToolNoByToolName(ring->getName());
    // Only the ring's own finger counts. Let go over another finger, it drops off like one let go
    // over nothing.
    if (isOverFinger(finger, ring->getPositionWorld())) {
        // Touches stay off until the ring has settled, so it can't be caught halfway and have its
        // return disturbed.
        ring->setEnabled(false, true);
        ring->runAction(
            sequence(moveTo(kSettleSeconds, ring->getSavedPosition()), call([ring] { ring->setEnabled(true, true); })));
        return;
    }
    if (finger == kRingFinger) weddingRingNo_ = kNone;
    playRemoveFingerRingAni(ring);
}

void P005::playRemoveFingerRingAni(DQSprite* ring) {
    ring->stopAllActions();
    ring->setEnabled(false, true);
    // The turn of 720 degrees is two whole rounds, so the ring ends at the angle it began with. It
    // is hidden before being put back in place, and stays hidden until playerSelectedRing shows a
    // picture on it again.
    ring->runAction(sequence(spawn(rotateBy(kFallSeconds, kFallDegrees), moveBy(kFallSeconds, kFall)), hide(),
                             place(ring->getSavedPosition()), call([ring] { ring->setEnabled(true, true); })));
}

// ---- The boxes ----

void P005::playRingEnterOrExitAni(bool enter) {
    DQSprite* first = getSprite(kFirstBox);
    DQSprite* second = getSprite(kSecondBox);
    if (!first || !second) return;
    if (enter) return bringRingBoxes(first, second);

    // A demonstration still waiting would otherwise swap the boxes while they leave.
    stopActionByTag(kDemonstrationTag);
    for (DQSprite* box : {first, second}) {
        // Size and place are reset only after the box has gone, so the next visit starts from the
        // saved layout whichever box was open.
        playMakeToolExitSceneAni(box, true, [box] {
            box->stopAllActions();
            box->restoreSavedPosition();
            box->restoreSavedScale();
        });
    }
}

void P005::bringRingBoxes(DQSprite* first, DQSprite* second) {
    bringProp(first, kEntryDelay, kSlideSeconds, kSlideSound);
    bringProp(second, kEntryDelay, kSlideSeconds, "");
    for (int number = 1; number <= kRingCount; ++number) {
        setVisibleWithNode(getSprite("ring", number), true);
        setMakeupToolEvent(getSprite("ring", number), /*swallow=*/true);
    }
    // Each visit starts with the first box marked as big and the second as small, and the rings in
    // the small one can't be used.
    setRingBoxEvent(first);
    setRingBoxEvent(second);
    GRUtils::setEnabledWithNodeAllChildren(second, false);

    // After the first visit the second box is opened straight away, as if it had been tapped. The
    // handler doesn't read its event, so null will do.
    if (!isFirstShowRing_) return ringBoxOnClick(second, nullptr);
    isFirstShowRing_ = false;
    playRingBoxChangeSizeAniWithInit();
}

void P005::setRingBoxEvent(DQSprite* box) {
    box->setUserString(box->getName() == kFirstBox ? kBigBox : kSmallBox);
    box->noClickMoveEffect();
    box->setEnabled(true, true);
    // If the layout has a layer named after the box, such as ringBox01TouchLayer, its bounds
    // replace the box's own touch area.
    if (const DQLayer* area = sceneJson_->getSubLayer(box->getName() + "TouchLayer"))
        box->setCustomizeTouchRect(area->getBoundingBox(), /*inNodeSpace=*/true);
    box->setOnClick(std::bind_front(&P005::ringBoxOnClick, this));
}

// The user string is the one record of which box is open. A null mixin counts as closed.
bool P005::isOpenBox(Node* box) {
    const DQBase* mixin = DQBase::convertToDQBase(box);
    return mixin && mixin->getUserString() == kBigBox;
}

void P005::ringBoxOnClick(Node* box, DQTouchEvent* /*event*/) {
    if (!DQUtils::canClick("ringBoxOnClick", kPauseBetweenSwapsMs) || isOpenBox(box)) return;

    Common::sound.play("Nail:003");
    // Must be read before the loop, which flips both strings. With the first box open this is
    // true, and each box heads for its "Change" marker; otherwise both return to their saved size
    // and place.
    const bool opensSecond = isOpenBox(getSprite(kFirstBox));
    for (const std::string name : {kFirstBox, kSecondBox}) {
        DQSprite* each = getSprite(name);
        each->setUserString(isOpenBox(each) ? kSmallBox : kBigBox);
        playRingBoxChangeSizeAni(each, opensSecond ? getSprite(name + "Change") : nullptr);
    }
    // The tags of the box that is closing go first, then the five rings of the one being opened
    // get theirs.
    UnlockUtils::removeNowLock(false, 0, 0);
    for (const int ring : opensSecond ? kRingsOfSecondBox : kRingsOfFirstBox)
        addTagInPlace("ring", ring, format("ring%02i", ring), getLockType(ToolGroup::Rings, ring),
                      NailRules::ringKey(ring));
}

void P005::playRingBoxChangeSizeAni(DQSprite* box, DQSprite* target) {
    box->stopAllActions();
    box->runAction(spawn(scaleTo(kSwapSeconds, target ? target->getScale() : box->getSavedScale()),
                         moveTo(kSwapSeconds, target ? target->getPosition() : box->getSavedPosition())));
    // Reads the user string, so the caller has to flip it before calling. The rings of the box
    // that has just become small are switched off here.
    GRUtils::setEnabledWithNodeAllChildren(box, isOpenBox(box));
}

// Shows a newcomer both boxes: the second opens after one second and the first opens again a
// second later. The boxes take no touches until handOver, so a tap can't upset the order.
void P005::playRingBoxChangeSizeAniWithInit() {
    DQSprite* first = getSprite(kFirstBox);
    DQSprite* second = getSprite(kSecondBox);
    const auto open = [this](DQSprite* box) {
        return after(kDemonstrationPause, [this, box] { ringBoxOnClick(box, nullptr); });
    };
    const auto handOver = [first, second] {
        first->setEnabled(true, true);
        second->setEnabled(true, false);
    };
    first->setEnabled(false, true);
    second->setEnabled(false, true);
    runAction(tagged(kDemonstrationTag, sequence(open(second), open(first), call(handOver))));
}
