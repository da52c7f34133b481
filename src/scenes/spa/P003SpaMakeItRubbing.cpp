// The towel, the attar and the milk: each is dropped on the customer, and then rubbed through a few timed stages.

#include "app/Common.h"
#include "app/GRUtils.h"
#include "bridge/DQUtils.h"
#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "framework/DQSprite.h"
#include "scenes/spa/P003SpaMakeIt.h"
#include "scenes/spa/SpaTreatment.h"

using namespace engine;

namespace {

// A spent towel is parked here once it is hidden, off to the lower left of the origin.
constexpr Vec2 kOutOfSight{-200, -200};
constexpr Vec2 kHintSwing{50, 0};

constexpr int kTowelStageMs = 1000;
// Stages count from 0, so the third stroke that counts, made at stage 2, finishes the towel.
constexpr int kLastTowelStage = 2;
constexpr std::uint8_t kDampOpacity = 180;
constexpr float kTowelFadeSeconds = 0.5f;

constexpr float kPourStepSeconds = 0.3f;
constexpr float kPourDegrees = -120;
constexpr Vec2 kTrayExit{0, -500};
constexpr int kLotionStageMs = 2000;
// Also the number of the last lotion picture. The count starts at 0, so it takes a fourth counted
// stroke, made at count 3, to finish.
constexpr int kLastLotionStage = 3;
constexpr float kSpreadSeconds = 0.5f;
constexpr float kSoakSeconds = 0.3f;

}  // namespace

// Called by spaToolOnWillMoveTo as soon as the towel, the attar or the milk is over the customer.
// The attar and the milk are poured by their own methods; any other key falls through to the
// towel's steps, so a new droppable tool needs its own branch here.
void P003SpaMakeIt::dropOnCustomer(DQSprite* tool, DQTouchEvent* event) {
    const std::string key = keyOf(tool);
    Common::sound.play(key == SpaTool::kTowel ? "Spa:010" : "Spa:012");
    if (key == SpaTool::kAttar) return showModelAttar(tool, event);
    if (key == SpaTool::kMilk) {
        // The move is relative: the whole tray drops by 500 from where it stands, while the bottle
        // is still pouring.
        part("spaChoose")->runAction(moveBy(kPourStepSeconds, kTrayExit));
        return showModelMilk(tool, event);
    }
    // spaToolOnTouchEnded sends back to the tray only a tool that can still be moved, so this
    // keeps the used towel from gliding home.
    tool->setMoveAble(false);
    tool->endThisTouch(event->touch);
    tool->setVisible(false);
    tool->setPosition(kOutOfSight);
    showTowelWithModel();
}

// Turns a part of the picture into a surface to rub. The particle is started and stopped here, but
// moving it is left to onRub, which has to call moveTouchMoveParticle itself. Both the towel and
// the lotions answer false from onRub, so the surface stays put under the finger.
void P003SpaMakeIt::makeRubbable(DQSprite* area, const TouchPredicate& onRub) {
    area->noClickMoveEffect();
    area->setOnTouchAble([this](Node*, DQTouchEvent* event) {
        stopTimerWithNewPlayerGuide();
        startTouchMoveParticle(event, "", {});
        return true;
    });
    area->setOnWillMoveTo(onRub);
    area->setOnTouchEnded([this](Node*, DQTouchEvent* event) { stopTouchMoveParticle(event); });
}

// The hand swings 50 to either side of its saved place: saved at x 300, it goes between 250 and
// 350.
void P003SpaMakeIt::showRubbingHint() {
    DQSprite* hand = part("handFive");
    playNewPlayerGuideRoundTripAni(hand, hand->getSavedPosition() - kHintSwing, hand->getSavedPosition() + kHintSwing);
}

// ---- The towel ----

void P003SpaMakeIt::showTowelWithModel() {
    DQSprite* towel = part("towel001");
    towel->loadSpriteTexture(SpaTreatment::picture("towel001"));
    towel->setVisible(true);
    // The user tag holds the towel's stage, and modelTowelOnWillMoveTo reads it back. It must
    // start at 0, or the first strokes would be skipped.
    towel->setUserTag(0);
    makeRubbable(towel, std::bind_front(&P003SpaMakeIt::modelTowelOnWillMoveTo, this));
    for (const char* arrow : {"towelUp", "towelDown"}) playMakeToolPromptAni(part(arrow), 0);
    showRubbingHint();
}

// One counted stroke moves the towel on by one stage. Stage 0 stops the hint and dims the towel to
// 180 within a second; stage 1 shows towel002, brightens it and dims it again; stage 2 shows
// towel003 and hands over to finishTowel. The answer is false on every path.
bool P003SpaMakeIt::modelTowelOnWillMoveTo(Node* node, DQTouchEvent* event) {
    moveTouchMoveParticle(event, {});
    // Asked only after the particle has moved, so the particle follows each movement even while
    // the stage has to wait.
    if (!DQUtils::canClick("moveModelTowel", kTowelStageMs)) return false;

    auto* towel = static_cast<DQSprite*>(node);
    const int stage = static_cast<int>(towel->getUserTag());
    log("towel int == %i", stage + 1);
    Common::sound.play("Spa:011");
    // A fade left from the stage before would otherwise go on changing the opacity together with
    // the new one.
    towel->stopAllActions();
    // Stage 1 loads towel002 and stage 2 loads towel003. Stage 0 keeps towel001, which
    // showTowelWithModel has loaded.
    if (stage > 0) towel->loadSpriteTexture(SpaTreatment::picture(format("towel%03i", stage + 1)));

    if (stage == 0) {
        stopNewPlayerGuideAni(part("handFive"));
        towel->runAction(fadeTo(2 * kTowelFadeSeconds, kDampOpacity));
    } else if (stage < kLastTowelStage) {
        towel->runAction(sequence(fadeIn(kTowelFadeSeconds), fadeTo(kTowelFadeSeconds, kDampOpacity)));
    } else {
        finishTowel(towel, event);
        return false;
    }
    towel->setUserTag(static_cast<float>(stage + 1));
    return false;
}

/// It stays on her; only the ice takes it away.
void P003SpaMakeIt::finishTowel(DQSprite* towel, const DQTouchEvent* event) {
    towel->endThisTouch(event->touch);
    towel->runAction(fadeIn(kTowelFadeSeconds));
    // The tag is still at the last stage, so another counted stroke would finish the towel again
    // and call in one more tool. Ending the touch and disabling the towel prevents that.
    towel->setEnabled(false, true);
    for (const char* arrow : {"towelUp", "towelDown"}) stopMakeToolPromptAni(part(arrow));
    GRUtils::playPartilce("particles/spaFinish001.plist", towel->getParent(), towel->getPosition(), kOverlayZ);
    playSpaToolEnterSceneSequence(true, SpaTool::kTowel, kNextToolDelay);
    Common::sound.play("Spa:014");
}

// ---- The attar and the milk ----

void P003SpaMakeIt::showModelAttar(DQSprite* bottle, DQTouchEvent* event) {
    // Without advance the bottle leaves but no tool takes its place; finishTool calls in the next
    // one after the rubbing.
    pour(bottle, event, /*advance=*/false, std::bind_front(&P003SpaMakeIt::modelAttarOnWillMoveTo, this));
}

bool P003SpaMakeIt::modelAttarOnWillMoveTo(Node* /*node*/, DQTouchEvent* event) {
    if (rubIn(SpaTool::kAttar, "modelAttarWillMove", attarStrokeCount_, event)) {
        fadeOutWithModelSkinState("dry");
        finishTool(part(SpaTool::kAttar));
    }
    return false;
}

void P003SpaMakeIt::showModelMilk(DQSprite* bottle, DQTouchEvent* event) {
    // With advance the tool count already goes up at the pouring. That is why
    // modelMilkOnWillMoveTo celebrates by itself and does not call finishTool, which would advance
    // a second time.
    pour(bottle, event, /*advance=*/true, std::bind_front(&P003SpaMakeIt::modelMilkOnWillMoveTo, this));
}

bool P003SpaMakeIt::modelMilkOnWillMoveTo(Node* /*node*/, DQTouchEvent* event) {
    if (rubIn(SpaTool::kMilk, "modelMilkWillMove", milkStrokeCount_, event)) {
        fadeOutWithModelSkinState("dull");
        celebrate();
        winTreatment();
    }
    return false;
}

void P003SpaMakeIt::pour(DQSprite* bottle, const DQTouchEvent* event, bool advance, const TouchPredicate& onRub) {
    const std::string key = keyOf(bottle);
    // Runs about 0.9 seconds later, after the move, the tilt and one more step. By then this call
    // has returned, so key and onRub are captured as copies.
    const auto leavePuddle = [=, this] {
        showRubbingHint();
        playSpaToolEnterSceneSequence(advance, key, 0);
        part(key, 1)->setVisible(true);
        // The second picture is the surface to rub, although only the first can be seen yet. It
        // takes touches while invisible and is faded in by rubIn at the second counted stroke.
        part(key, 2)->setInvisibleTouchAble(true);
        makeRubbable(part(key, 2), onRub);
    };
    bottle->endThisTouch(event->touch);
    bottle->setMoveAble(false);
    bottle->runAction(sequence(moveTo(kPourStepSeconds, bottle->getPositionFromNode(part(key, 1))),
                               rotateBy(kPourStepSeconds, kPourDegrees), after(kPourStepSeconds, leavePuddle)));
}

// Shared by the attar and the milk; strokeCount is the caller's own counter and is changed here.
// Counted stroke 1 only raises it to 1, stroke 2 changes picture 1 for 2, stroke 3 changes 2 for
// 3, and stroke 4 lets picture 3 soak in. Only that last one answers true, which tells the caller
// to go on with the treatment.
bool P003SpaMakeIt::rubIn(const std::string& key, const char* throttleKey, int& strokeCount, DQTouchEvent* event) {
    moveTouchMoveParticle(event, {});
    Common::sound.play("Spa:013");
    if (!DQUtils::canClick(throttleKey, kLotionStageMs)) return false;

    if (strokeCount == kLastLotionStage) {
        DQSprite* area = part(key, 2);
        area->endThisTouch(event->touch);
        area->setMoveAble(false);
        area->setEnabled(false, true);
        // With no new picture the last one simply fades away, in 2 x 0.3 = 0.6 seconds.
        playChangeDrawnToolAni(part(key, kLastLotionStage), nullptr, kSoakSeconds);
        return true;
    }
    if (strokeCount == 1) stopNewPlayerGuideAni(part("handFive"));
    if (strokeCount > 0) playChangeDrawnToolAni(part(key, strokeCount), part(key, strokeCount + 1), kSpreadSeconds);
    ++strokeCount;
    return false;
}

// Cross-fades two pictures, either of which may be null. The old one fades over twice the given
// time, and the new one waits for half of that before it fades in, so both end together: with 0.5,
// the new one starts at 0.5 and both are done at 1 second.
void P003SpaMakeIt::playChangeDrawnToolAni(DQSprite* oldStage, DQSprite* newStage, float seconds) {
    if (oldStage) {
        oldStage->stopAllActions();
        oldStage->runAction(sequence(fadeOut(2 * seconds), hide()));
    }
    if (newStage) {
        // Made transparent before it is shown, or it would flash at full strength during the
        // delay.
        newStage->setOpacity(0);
        newStage->setVisible(true);
        newStage->stopAllActions();
        newStage->runAction(sequence(delay(seconds), fadeIn(seconds)));
    }
}
