// How each step's trays and tools come and go, with their price tags and the hint hand.

#include "app/Common.h"
#include "engine/action/Actions.h"
#include "engine/core/Text.h"
#include "framework/DQSprite.h"
#include "player/UnlockUtils.h"
#include "scenes/makeup/MakeupBrush.h"
#include "scenes/makeup/P006.h"

using namespace engine;

namespace {

// Brings each step's things on stage and takes them off, with one method per step that enters on
// true and leaves on false. Entries are staggered in beats: bringProp() moves things that take no
// touches, bringTool() those that do. Exits all start at once. Tags are placed from a node's
// position, so eyes, shadows and lipsticks hang them in their arrival callbacks, and the hint hand
// likewise waits for the last arrival. Steps can be revisited, so entries also restore what the
// player has already done, such as the open box of the worn eye and the marks of finished
// appliers.
constexpr float kSlideSeconds = 0.3f;
/// Between one thing's entry and the next's.
constexpr float kBeat = 0.1f;
constexpr float kPaletteDelay = 0.3f;
/// From the palette's rest to where it waits out of sight.
constexpr Vec2 kBelowStage{0, -800};

/// In order of entry.
constexpr const char* kLinerThings[] = {"makeupChoose01", "linerApplier",   "makeupChoose02", "lashApplier",
                                        "mascara",        "makeupChoose03", "blusherBox",     "blusherApplier"};

constexpr Vec2 kEyeTagNudge{8, 12};
constexpr Vec2 kOddShadowTagOffset{40, -40};
constexpr Vec2 kEvenShadowTagOffset{-40, -40};
constexpr int kTagAboveEyeBox = 100;
constexpr int kTagAboveTool = 10;

float beats(int count) { return kBeat * static_cast<float>(count); }

void sendAway(DQSprite* sprite) { MiniGameBase::playMakeToolExitSceneAni(sprite, true, {}); }

/// A panel stays enabled as it leaves.
void sendPanelAway(DQSprite* panel) { MiniGameBase::playMakeToolExitSceneAni(panel, false, {}); }

// Starts from below the stage on every call, wherever an interrupted slide had left the palette.
void raisePalette(DQSprite* palette) {
    if (!palette) return;
    palette->setVisible(true);
    palette->setPosition(palette->getSavedPosition() + kBelowStage);
    // A lowering still under way ends in hide(), which would make the palette vanish after its
    // return.
    palette->stopAllActions();
    palette->runAction(sequence(delay(kPaletteDelay), backOut(moveTo(kSlideSeconds, palette->getSavedPosition()))));
}

void lowerPalette(DQSprite* palette) {
    if (!palette) return;
    // Cancels a raise that may still be waiting out its delay and would otherwise lift the palette
    // again.
    palette->stopAllActions();
    palette->runAction(sequence(moveTo(kSlideSeconds, palette->getSavedPosition() + kBelowStage), hide()));
}

// The tag joins the parent of `beside` and copies its position at this moment, so `beside` must
// already be at rest. toolKey is the key that the tool is later checked under, while priceKey only
// looks up the price.
void hangTag(const std::string& toolKey, int lockType, const std::string& priceKey, const Node* beside, Vec2 offset,
             int lift) {
    UnlockUtils::addToolLockTagPic(toolKey, lockType, UnlockUtils::getToolPrice(priceKey), beside->getParent(),
                                   beside->getPosition() + offset, beside->getLocalZOrder() + lift, 1);
}

}  // namespace

void P006::startMakeup() { playEyeEnterOrExitAni(true); }

// Differs from bringTool() only in leaving the touch events unbound.
void P006::bringProp(DQSprite* prop, float delay, const Callback& onArrived) {
    playMakeToolEnterSeceneAni(prop, delay, /*bindEvents=*/false, onArrived, /*swallow=*/true, kSlideSeconds, "");
}

void P006::bringTool(DQSprite* tool, float delay, const Callback& onArrived) {
    playMakeToolEnterSeceneAni(tool, delay, /*bindEvents=*/true, onArrived, /*swallow=*/true, kSlideSeconds, "");
}

/// The first eye and the liner lie in the same place, so one gesture serves both.
void P006::playHintUnless(bool isDone) const {
    DQSprite* hand = sprite("hand01");
    const DQSprite* target = sprite("handMove01");
    if (!isDone && hand && target) playNewPlayerGuideAni(hand, hand->getSavedPosition(), target->getSavedPosition());
}

// ---- The five steps ----

void P006::playEyeEnterOrExitAni(bool enter) {
    if (!enter) {
        sendPanelAway(findSprite("eyeUi"));
        for (int number = 1; number <= kEyeCount; ++number) {
            // An eye that is still flying home never gets to take its copy away.
            removeToolCopy(numbered("eyeThum", number));
            sendAway(numbered("eyeBox", number, "_s"));
            sendAway(numbered("eyeThum", number));
            sendAway(numbered("eyeBox", number));
        }
        return;
    }

    bringProp(findSprite("eyeUi"), 0);
    Common::sound.play("Makeup:001");
    // An eye, its box and the box's "_s" sprite share one delay, so the third set starts together
    // at 0.3 s.
    for (int number = 1; number <= kEyeCount; ++number) {
        bringProp(numbered("eyeBox", number, "_s"), beats(number));
        bringTool(numbered("eyeThum", number), beats(number));
        // The tag waits for the box, which it hangs beside. The sixth box is the last to come, so
        // its arrival also starts the hint.
        bringProp(numbered("eyeBox", number), beats(number), [this, number] {
            tagEye(number);
            if (number == kEyeCount) playHintUnless(s_isEyeGuideDone);
        });
    }
    // With eye 2 worn, this hides eyeBox02 and shows the other five boxes.
    setVisibleWithEyeSelectedState(getWornEyeNo(), true, true);
}

void P006::playLinerEnterOrExitAni(bool enter) {
    if (enter) Common::sound.play("Nail:006");
    setVisibleWithLinerUsedButton(enter);

    // The delay is taken before turn goes up, so the eight things start from 0 to 0.7 s. Only for
    // the last, blusherApplier, does turn reach 8, which selects the branch with the hint.
    for (int turn = 0; const char* name : kLinerThings) {
        const MakeupBrush* brush = MakeupBrush::find(name);
        const float delay = beats(turn++);
        if (!enter) {
            sendAway(sprite(name));
        } else if (!brush) {
            // A name without a brush cannot paint, so it comes in as a prop.
            bringProp(sprite(name), delay);
        } else if (turn < std::ssize(kLinerThings)) {
            bringTool(sprite(name), delay);
        } else {
            bringTool(sprite(name), delay, [this] { playHintUnless(s_isLinerGuideDone); });
        }
    }
}

void P006::setVisibleWithLinerUsedButton(bool visible) const {
    for (int turn = 0; const char* name : {"linerApplier", "lashApplier", "blusherApplier"}) {
        // Each of these names must have a brush, as the result is dereferenced without a check.
        const MakeupBrush& applier = *MakeupBrush::find(name);
        // Counts unfinished parts too, so the marks keep their own times of 0.2, 0.4 and 0.6 s
        // even when just one is shown.
        turn += 2;
        if (!visible) {
            hideToolFinishedPicAni(sprite(applier.finishedMark));
        } else if (playerSelectedDrawnIntVector_[applier.part] != MakeupRules::kNone) {
            showToolFinishedPicAni(sprite(applier.finishedMark), beats(turn));
        }
    }
}

void P006::playShadowEnterOrExitAni(bool enter) {
    if (!enter) {
        sendAway(sprite("trayShadow"));
        sendAway(sprite("shadowBox"));
        lowerPalette(sprite("shadowChoose"));
        for (int number = 1; number <= kShadowCount; ++number) sendAway(numbered("shadowApplier", number));
        return;
    }

    Common::sound.play("Makeup:001");
    bringProp(sprite("trayShadow"), 0);
    bringProp(sprite("shadowBox"), kBeat);
    raisePalette(sprite("shadowChoose"));
    // The first shadow sets off at 0.4 s, when the palette has been rising for 0.1 s, and the
    // twelfth at 1.5 s.
    for (int number = 1; number <= kShadowCount; ++number)
        bringTool(numbered("shadowApplier", number), kPaletteDelay + beats(number),
                  [this, number] { tagShadow(number); });
}

void P006::playLipEnterOrExitAni(bool enter) {
    if (!enter) {
        sendPanelAway(sprite("trayLip"));
        for (int number = 1; number <= kLipstickCount; ++number) sendAway(numbered("lipStick", number));
        return;
    }

    Common::sound.play("Makeup:001");
    bringProp(sprite("trayLip"), 0);
    for (int number = 1; number <= kLipstickCount; ++number) {
        // The reflection belongs to a lipstick at rest, so it stays hidden until the arrival
        // callback shows it.
        setVisbleWithLipReflectionSelectState(number, false);
        bringTool(numbered("lipStick", number), kBeat + beats(number), [this, number] {
            tagLipstick(number);
            setVisbleWithLipReflectionSelectState(number, true);
        });
    }
}

void P006::playJewelryEnterOrExitAni(bool enter) {
    if (!enter) return sendPanelAway(sprite("jewelryChoose"));

    Common::sound.play("Dressup:001");
    bringProp(sprite("jewelryChoose"), 0);
    // Runs on every entry, so the panel reopens on the earrings whichever tab was left open.
    createJewelryScrollLayer();
}

// ---- Price tags. Each is hung by the arrival of the node that it goes beside. ----

int P006::getLockType(ToolGroup group, int number) const {
    // Numbers start at 1: with four types, number 4 reads types[3], and number 5 falls back to 0.
    const std::vector<int> types = getLockTypes(group);
    return number <= std::ssize(types) ? types[number - 1] : 0;
}

void P006::tagEye(int number) const {
    const Node* box = numbered("eyeBox", number);
    // The tag sits by the box but carries the eye's key, since the eye is what gets picked and
    // checked. A box 100 wide puts it at (58, 12) from the box's position.
    hangTag(format("eyeThum%02i", number), getLockType(kEyes, number), format("makeupEye%03i", number), box,
            Vec2(box->getContentSize().width / 2, 0) + kEyeTagNudge, kTagAboveEyeBox);
}

void P006::tagShadow(int number) const {
    const Node* shadow = numbered("shadowApplier", number);
    // Odd shadows get their tag below right, even ones below left.
    hangTag(keyOf(shadow), getLockType(kShadows, number), format("makeupShadow%03i", number), shadow,
            number % 2 ? kOddShadowTagOffset : kEvenShadowTagOffset, kTagAboveTool);
}

// The tag hangs half the lipstick's height below its position, so a height of 80 moves it down by
// 40.
void P006::tagLipstick(int number) const {
    const Node* lipstick = numbered("lipStick", number);
    hangTag(keyOf(lipstick), getLockType(kLipsticks, number), format("makeupLip%03i", number), lipstick,
            {0, -lipstick->getContentSize().height / 2}, kTagAboveTool);
}
