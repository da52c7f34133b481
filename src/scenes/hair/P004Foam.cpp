// Shampoo on the hair, the foam that rubbing makes of it, and the water that takes it away.

#include <algorithm>
#include <utility>

#include "app/Common.h"
#include "app/GRUtils.h"
#include "bridge/DQUtils.h"
#include "engine/action/Actions.h"
#include "engine/core/Text.h"
#include "engine/scene/ParticleEmitter.h"
#include "framework/DQSprite.h"
#include "scenes/hair/P004.h"

using namespace engine;

namespace {

constexpr float kBlobFadeSeconds = 2;
// Longer than the fade of a blob, so the last one has been gone for a second when the shower step
// opens.
constexpr float kLatherSeconds = 3;

constexpr int kBubbleJitter = 10;
constexpr int kPuffMs = 1000;
constexpr int kPuffZ = 1000;
// Allows at most ten new bubbles a second, so filling the hair to kMostBubbles takes at least half
// a minute of rubbing.
constexpr int kBubbleMs = 100;
constexpr int kBubbleZ = 100;
constexpr std::size_t kMostBubbles = 301;
constexpr float kNewBubbleScale = 0.2f;
constexpr float kBubbleSeconds = 0.3f;
constexpr int kMostRinsedAtOnce = 15;

// From the finger to the place where the water leaves the shower: up and to the left.
constexpr Vec2 kSprayReach{-103, 100};
constexpr int kDropCount = 6;
constexpr Vec2 kDropFall{0, -50};

// Distance and sign are drawn separately for each axis, so bubbles spread to all sides of the
// finger instead of lining up along its path.
Vec2 jitter() {
    const int dx = DQUtils::randomInt(kBubbleJitter);
    const int dy = DQUtils::randomInt(kBubbleJitter);
    const auto eitherWay = [](int distance) {
        return static_cast<float>(DQUtils::randomInt(10) > 5 ? -distance : distance);
    };
    return {eitherWay(dx), eitherWay(dy)};
}

// `place` is in the parent's space. Returns null when the picture cannot be made, and then nothing
// has been added.
DQSprite* blowBubble(Node* parent, Vec2 place) {
    DQSprite* bubble = DQSprite::create("game/p004_hair/bubble.png");
    if (!bubble) return nullptr;

    bubble->setPosition(place);
    bubble->setScale(kNewBubbleScale);
    bubble->setRotation(static_cast<float>(DQUtils::randomInt(360)));
    bubble->setOpacity(0);
    parent->addChild(bubble, kBubbleZ);
    // A draw of 3 gives a full scale of 0.8. The cast comes before the division, because 3 / 10 in
    // whole numbers would be 0.
    const float fullScale = 0.5f + static_cast<float>(DQUtils::randomInt(6)) / 10;
    bubble->runAction(spawn(fadeIn(kBubbleSeconds), scaleTo(kBubbleSeconds, fullScale)));
    return bubble;
}

}  // namespace

// ---- Shampoo ----

void P004::setVisibleWithShampooShadow(bool visible) { setShown({"shampoo_s"}, visible); }

void P004::playShampooPromptAni() {
    // A visible blob means that the spot has its shampoo, so only the marks of the others ask for
    // it.
    for (const Spot& spot : spots_)
        if (!spot.blob->isVisible()) playMakeToolPromptAni(spot.mark, 0);
}

void P004::stopShampooPromptAni() {
    for (const Spot& spot : spots_) stopMakeToolPromptAni(spot.mark);
}

bool P004::isShowAllHairShampoo() const {
    // Holds only until the rubbing starts, because fadeOutHairShampoo() hides the blobs again.
    return std::ranges::all_of(spots_, [](const Spot& spot) { return spot.blob->isVisible(); });
}

// ---- Rubbing ----

bool P004::hairTouchLayerOnWillMoveTo(Node* layer, DQTouchEvent* event) {
    // A drag goes on reporting after the finger has left the hair, so the place is checked at each
    // move.
    if (stepName_ != kStepWash || !isOver(layer, event)) return false;

    // The exchange makes the first rub stop the hint, and later moves skip it.
    if (!std::exchange(isRubHintStopped_, true)) stopHint(kRubbingHand);
    Common::sound.play("Hair:002");
    addHairBubble(event);
    fadeOutHairShampoo(event);
    return false;
}

void P004::addHairBubble(DQTouchEvent* event) {
    const Vec2 place = hairLayer_->toNodeSpace(event->touch->location) + jitter();
    // Puffs and bubbles are throttled under separate names. The puff comes before the test for the
    // limit, so rubbing still shows something when no more bubbles are added.
    if (DQUtils::canClick("addHairWashParticle", kPuffMs))
        GRUtils::playPartilce("particles/spaWashBubble.plist", hairLayer_, place, kPuffZ, nullptr);
    if (!DQUtils::canClick("addHairBubble", kBubbleMs) || bubbleSprites_.size() >= kMostBubbles) return;
    if (DQSprite* bubble = blowBubble(hairLayer_, place)) bubbleSprites_.emplace_back(bubble);
}

void P004::fadeOutHairShampoo(DQTouchEvent* event) {
    if (isShampooRubbed_) return;

    for (const Spot& spot : spots_) {
        // Disabling a blob at its first touch keeps later moves from starting its fade anew.
        if (!spot.blob->isEnabled() || !isOver(spot.blob, event)) continue;
        spot.blob->setEnabled(false, true);
        spot.blob->runAction(sequence(fadeOut(kBlobFadeSeconds), hide()));
    }
    isShampooRubbed_ = std::ranges::none_of(spots_, [](const Spot& spot) { return spot.blob->isEnabled(); });
    // Reached once, as the flag ends later calls at the top. The wait runs as an action of the
    // scene, so it cannot outlive the `this` that it captures.
    if (isShampooRubbed_) runAction(after(kLatherSeconds, [this] { openShowerStep(); }));
}

// ---- The shower ----

void P004::removeHairBubble(DQSprite* shower, Vec2 finger) {
    int rinsed = 0;
    // At most 15 bubbles go in one call, oldest first, so the foam thins out as the shower moves:
    // 40 under the water take three calls.
    for (auto bubble = bubbleSprites_.begin(); bubble != bubbleSprites_.end() && rinsed < kMostRinsedAtOnce;) {
        // The bubbles live in the hair layer, so each is converted by way of the world to the
        // space that `finger` is in.
        if (HairRules::isUnderShower(finger, shower->getParent()->toNodeSpace((*bubble)->getPositionWorld()))) {
            (*bubble)->runAction(sequence(scaleTo(kBubbleSeconds, 0), removeSelf()));
            // Leaves the list at once, while the sprite is still shrinking under its parent. The
            // hair therefore counts as clear 0.3 seconds before the last bubble is gone. erase()
            // answers the next bubble, so the iterator moves on only in the other branch.
            bubble = bubbleSprites_.erase(bubble);
            ++rinsed;
        } else {
            ++bubble;
        }
    }
}

void P004::showShowerParticle(DQSprite* shower, DQTouchEvent* event) {
    Common::sound.play("Hair:003");
    // One emitter serves as long as the shower is held; further calls only keep the sound going.
    if (showerParticle_) return;

    showerParticle_ = ParticleEmitter::create("particles/shower2.plist");
    if (!showerParticle_) return;
    showerParticle_->setAutoRemoveOnFinish(true);
    // One below the shower, so that the water comes out from behind it.
    shower->getParent()->addChild(showerParticle_, shower->getLocalZOrder() - 1);
    setShowerParticlePosition(shower, event);
}

void P004::setShowerParticlePosition(DQSprite* shower, DQTouchEvent* event) {
    if (showerParticle_) showerParticle_->setPosition(fingerBeside(shower, event) + kSprayReach);
}

void P004::stopShowerParticle() {
    Common::sound.stop("Hair:003");
    if (showerParticle_) showerParticle_->stopEmitting();
    // The emitter removes itself when its last drops have gone. Letting go of it here makes the
    // next showShowerParticle() create a new one.
    showerParticle_ = nullptr;
}

void P004::playHairWaterAni() {
    for (int number = 1; number <= kDropCount; ++number) {
        DQSprite* drop = findSprite(format("hair_water%02i", number));
        if (!drop) continue;
        // A second call may come while the drops still run. Stopping them and going back to the
        // saved place makes each run start alike.
        drop->stopAllActions();
        drop->setOpacity(0);
        drop->setVisible(true);
        drop->restoreSavedPosition();
        // Takes three seconds: one to appear and slide down 50, one to rest, one to fade. The
        // target is counted from the saved place, so repeated runs do not creep downwards.
        drop->runAction(
            sequence(spawn(fadeIn(1), moveTo(1, drop->getSavedPosition() + kDropFall)), delay(1), fadeOut(1), hide()));
    }
}
