// Bringing the tools onto the tray and away again, and the hand that shows what to do with them.

#include "app/Common.h"
#include "app/GRUtils.h"
#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "framework/DQSprite.h"
#include "scenes/spa/P003SpaMakeIt.h"
#include "scenes/spa/SpaTreatment.h"

using namespace engine;

namespace {

constexpr float kSlideSeconds = 0.3f;
constexpr float kBelowScreen = -200;
constexpr float kSlotPromptDelay = 1.5f;

// The waiting hint carries this tag, so that it can be cancelled before it shows.
constexpr int kHintTag = 5432;
/// For a player who has shown that she can take a tool.
constexpr float kHintDelay = 6;

}  // namespace

// enteredToolCount_ is the index of the next tool, and the one before it is on the tray. With
// towel and ice: at 0 the towel comes and nothing leaves; at 1 the ice comes and the towel leaves;
// at 2 the ice leaves and nothing comes. Without advance the current tool leaves and the count
// stays. logText is only logged.
void P003SpaMakeIt::playSpaToolEnterSceneSequence(bool advance, const std::string& logText, float delay) {
    // An index outside the list, such as -1 before the first tool, gives an empty key. toolOf
    // turns that into null, and playSpaToolEnterScene skips a null tool.
    const auto keyAt = [this](int index) {
        return index >= 0 && index < std::ssize(spaToolNames_) ? spaToolNames_[index] : std::string();
    };
    const auto toolOf = [this](const std::string& key) { return key.empty() ? nullptr : part(key); };

    if (advance) log("GR : now spa tool name : %s", logText.c_str());
    const std::string incoming = advance ? keyAt(enteredToolCount_) : "";
    const std::string outgoing = keyAt(enteredToolCount_ - 1);
    if (enteredToolCount_ == 0 && !incoming.empty()) raiseTrayWith(part(incoming));
    playSpaToolEnterScene(toolOf(incoming), toolOf(outgoing), /*bindEvents=*/true, delay, nullptr);

    if (incoming == SpaTool::kOil) {
        // The bowl travels in a call of its own and gets no touch events. Once it has arrived, the
        // oil starts jumping towards its marker.
        playSpaToolEnterScene(part(SpaTool::kOilOther), nullptr, /*bindEvents=*/false, delay, [this] {
            GRUtils::playAniWithJump(part(SpaTool::kOil), part("oilMovePos")->getPosition(), /*stopFirst=*/false,
                                     /*forever=*/true);
        });
    } else if (outgoing == SpaTool::kOil) {
        playSpaToolEnterScene(nullptr, part(SpaTool::kOilOther), /*bindEvents=*/false, delay, nullptr);
    }

    if (incoming == SpaTool::kIce) runAction(after(kSlotPromptDelay, [this] { playModelIcePromptAni(); }));
    if (incoming == SpaTool::kStone) runAction(after(kSlotPromptDelay, [this] { playModelStonePromptAni(); }));
    // Raised at the end, since the test for the first tool above needs the old count.
    if (advance) ++enteredToolCount_;
}

// Slides one tool in and another out; either may be null. The touch events are bound only after
// the slide, so a tool cannot be taken while it is still coming up.
void P003SpaMakeIt::playSpaToolEnterScene(DQSprite* incoming, DQSprite* outgoing, bool bindEvents, float delay,
                                          const Callback& onArrived) {
    const auto markerOf = [this](const DQSprite* tool) { return part(keyOf(tool) + "MovePos")->getPosition(); };
    // A piece of ice or stone still under way belongs to the tool before, and goes with it.
    removeMoveSpaSmallTool();

    if (incoming) {
        const auto settle = [this, incoming, bindEvents] {
            setVisibleWithToolShadow(keyOf(incoming), true);
            if (bindEvents) setSpaToolEvent(incoming);
            startTimerWithNewPlayerGuide(hasTouchedTool_ ? kHintDelay : 0);
        };
        // The slide is straight up and relative, so the tool has to start from its saved place:
        // saved at y -150 with its marker at 100, it rises by 250.
        const Vec2 rise{0, markerOf(incoming).y - incoming->getSavedPosition().y};
        incoming->runAction(sequence(after(delay, [] { Common::sound.play("Nail:006"); }), moveBy(kSlideSeconds, rise),
                                     call(settle), call(onArrived)));
    }
    if (outgoing) {
        setVisibleWithToolShadow(keyOf(outgoing), false);
        // A glide back to the tray would end by showing the shadow of a tool that has gone.
        outgoing->stopAllActions();
        outgoing->runAction(sequence(moveTo(kSlideSeconds, {markerOf(outgoing).x, kBelowScreen}), hide()));
    }
}

void P003SpaMakeIt::raiseTrayWith(DQSprite* firstTool) {
    DQSprite* tray = part("spaChoose");
    // The tray starts from where the first tool waits and takes as long to rise, so the two come
    // up together.
    tray->setPosition(firstTool->getPosition());
    tray->setVisible(true);
    tray->runAction(moveTo(kSlideSeconds, tray->getSavedPosition()));
}

void P003SpaMakeIt::setVisibleWithToolShadow(const std::string& key, bool visible) {
    part(key + "Image")->setVisible(visible);
}

void P003SpaMakeIt::startTimerWithNewPlayerGuide(float delay) {
    const auto showTheWay = [this] {
        DQSprite* hand = part("hand01");
        playNewPlayerGuideAni(hand, hand->getSavedPosition(), part("handMove01")->getSavedPosition());
    };
    runAction(tagged(kHintTag, after(delay, showTheWay)));
}

// Covers both cases: a hint that is still waiting is cancelled, and a hand that already shows is
// taken away.
void P003SpaMakeIt::stopTimerWithNewPlayerGuide() {
    stopActionByTag(kHintTag);
    stopNewPlayerGuideAni(part("hand01"));
}

void P003SpaMakeIt::celebrate() {
    Common::sound.play("Spa:014");
    GRUtils::playPartilce("particles/spaFinish001.plist", part("oil002")->getParent(), nullptr, 0, /*autoRemove=*/true,
                          /*atCentre=*/true);
}

// The common end for a tool that has done its work. Which tool leaves the tray is worked out from
// the count and not from the one given here, so this must be called only for the current tool.
void P003SpaMakeIt::finishTool(DQSprite* tool) {
    tool->setMoveAble(false);
    celebrate();
    playSpaToolEnterSceneSequence(true, keyOf(tool), kNextToolDelay);
}
