// How each step's tools come and go, the two pages of polish, and the price tags.

#include "app/Common.h"
#include "app/GRUtils.h"
#include "engine/action/Actions.h"
#include "engine/core/Text.h"
#include "framework/DQSprite.h"
#include "player/UnlockUtils.h"
#include "scenes/nail/P005.h"

using namespace engine;

namespace {

/// Between tools that come in one after another.
constexpr float kStagger = 0.1f;
constexpr float kHintDelay = 1;

constexpr int kDecorationBoard = 11;
constexpr float kBoardDelay = 0.5f;
constexpr int kDecorationsAfterTheBoard[] = {3, 2, 7, 8, 10};
// Together with the list above this covers trays 1 to 10 once each. The board, number 11, is
// brought in separately as a plain prop.
constexpr int kDecorationsWithTheBoard[] = {1, 4, 5, 6, 9};

constexpr float kFirstShowSlideSeconds = 0.5f;
constexpr float kFirstShowGlimpseSeconds = 2.5f;
constexpr int kFirstShowTag = 4561;
constexpr float kButtonPopSeconds = 0.3f;
constexpr float kButtonPulseScale = 1.2f;
constexpr float kButtonPulseSeconds = 1;

constexpr int kTagAboveTool = 10;

// Both ends of the range are included.
struct PolishPage {
    std::string tray;
    int first;
    int last;
};

PolishPage polishPage(int page) {
    // Any page other than 1 is treated as the second. It begins one past the last polish of the
    // first, so no polish is left out or shown twice.
    if (page == 1) return {"nailPolishTray01", 1, P005::kPolishesOnFirstPage};
    return {"nailPolishTray02", P005::kPolishesOnFirstPage + 1, P005::kPolishCount};
}

}  // namespace

// Slides something in without making it a tool: it takes no touches of its own. An empty sound key
// is passed for things that arrive together with another that already has the sound.
void P005::bringProp(DQSprite* prop, float delay, float seconds, const char* soundKey, const Callback& onArrived) {
    playMakeToolEnterSeceneAni(prop, delay, false, onArrived, false, seconds, soundKey);
}

void P005::sendAway(std::initializer_list<std::string> names) {
    for (const std::string& name : names) playMakeToolExitSceneAni(getSprite(name), true, {});
}

void P005::playClippersEnterOrExitAni(bool enter) {
    if (!enter) return sendAway({"nailTray01", "clippersSprite"});

    Common::sound.play(kSlideSound);
    bringProp(getSprite("nailTray01"), 0, kSlideSeconds, "");
    const auto hint = [this] { hintAtClippers(); };
    playMakeToolEnterSeceneAni(getSprite("clippersSprite"), kStagger, true, hint, true, kSlideSeconds, "");
}

void P005::hintAtClippers() {
    if (s_isClippersGuideShown) return;

    playMakeToolJumpAni(getSprite("clippersSprite"), kHintDelay, [this] {
        DQSprite* hand = getSprite("hand01");
        const DQSprite* goal = getSprite("handMove01");
        // The guide is checked again here because the jump comes first, and it may have been
        // marked as shown in the meantime.
        if (!s_isClippersGuideShown && hand && goal)
            playNewPlayerGuideAni(hand, hand->getSavedPosition(), goal->getSavedPosition());
    });
}

void P005::playNailEnterOrExitAni(bool enter) {
    if (!enter) return sendAway({"nailTray02", "thumcircular", "thumpointed", "thumsquare"});

    float wait = kEntryDelay;
    bringProp(getSprite("nailTray02"), wait, kSlideSeconds, kSlideSound);
    int entry = 0;
    for (const NailShape& shape : kShapes) {
        DQSprite* thumbnail = getSprite(shape.thumbnail);
        // Runs on arrival, after the loop has ended, so the shape is captured by value. The lock
        // type is looked up at once instead, and the count goes up before use because entries
        // start at 1.
        const auto tag = [thumbnail, shape, lockType = getLockType(ToolGroup::Shapes, ++entry)] {
            addTagUnder(thumbnail, shape.thumbnail, lockType, NailRules::shapeKey(shape.number));
        };
        // Each thumbnail waits 0.1 s longer than the one before, and the first already comes that
        // much after the tray.
        wait += kStagger;
        playMakeToolEnterSeceneAni(thumbnail, wait, true, tag, true, kSlideSeconds, kSlideSound);
    }
}

void P005::playDecorateEnterOrExitAni(bool enter) {
    if (!enter) {
        // The board has the last number, so this loop sends it away with the decorations.
        for (int number = 1; number <= kDecorationBoard; ++number) sendAway({format("decorateTray%02i", number)});
        return;
    }
    const auto bring = [this](int number, float wait) {
        const std::string name = format("decorateTray%02i", number);
        // The tag waits until the tray has arrived, or the price would show at an empty place.
        const auto tag = [this, number, name] {
            addTagInPlace("decorate", number, name, getLockType(ToolGroup::Decorations, number),
                          NailRules::decorationKey(number));
        };
        // A tray's clear corners may lie over its neighbour.
        playMakeToolEnterSeceneAni(getSprite(name), wait, true, tag, /*swallow=*/false, kSlideSeconds, "");
    };
    // With the stagger of 0.1 s, tray 3 starts at kEntryDelay, tray 2 at 0.1 s after that, and
    // tray 10 last at 0.4 s after it.
    float wait = kEntryDelay;
    for (const int number : kDecorationsAfterTheBoard) {
        bring(number, wait);
        wait += kStagger;
    }
    // These share the board's delay, so they travel along with it, and only the board makes the
    // sound.
    for (const int number : kDecorationsWithTheBoard) bring(number, kBoardDelay);
    bringProp(getSprite("decorateTray", kDecorationBoard), kBoardDelay, kSlideSeconds, kSlideSound);
}

// ---- The pages of polish ----

void P005::playNailPolish01EnterOrExitAni(bool enter, float seconds, bool withTags) {
    if (!enter) return sendPolishPageAway(1);
    bringPolishPage(1, seconds, withTags, /*asTools=*/true);
}

void P005::playNailPolish02EnterOrExitAni(bool enter, float seconds, bool withTags, bool asTools) {
    if (!enter) return sendPolishPageAway(2);
    bringPolishPage(2, seconds, withTags, asTools);
}

// Brings both tray pictures, then each bottle together with its applier. Only the applier can be a
// tool, and with asTools false the page is merely for looking at.
void P005::bringPolishPage(int page, float seconds, bool withTags, bool asTools) {
    const auto [tray, first, last] = polishPage(page);
    float wait = kEntryDelay;
    bringProp(getSprite(tray), wait, seconds, kSlideSound);
    bringProp(getSprite(tray + "_s"), wait, seconds, "");
    for (int polish = first; polish <= last; ++polish) {
        const std::string applier = format("nailApplier%02i", polish);
        DQSprite* bottle = getSprite("nailBottle", polish);
        const Callback tag = [this, bottle, applier, polish] {
            // The tag hangs under the bottle but is keyed by the applier's name, since that is the
            // name mayUse asks about. The bottle has arrived by then, so its position is the final
            // one.
            addTagUnder(bottle, applier, getLockType(ToolGroup::Polishes, polish), NailRules::polishKey(polish));
        };
        // Bottle and applier use the same wait, so they slide in as one.
        wait += kStagger;
        bringProp(bottle, wait, seconds, "", withTags ? tag : nullptr);
        playMakeToolEnterSeceneAni(getSprite(applier), wait, asTools, {}, true, seconds, "");
    }
}

void P005::sendPolishPageAway(int page) {
    const auto [tray, first, last] = polishPage(page);
    sendAway({tray, tray + "_s"});
    for (int polish = first; polish <= last; ++polish) {
        sendAway({format("nailBottle%02i", polish)});
        // An applier may have left its bottle open when the page is turned. The top is put back
        // without a sound once the applier has gone.
        playMakeToolExitSceneAni(getSprite("nailApplier", polish), true,
                                 [this, polish] { setVisibleWithNailBottleTop(polish, true, false); });
    }
}

// Gives a glimpse of the second page, without prices and out of use, then turns to the first after
// 2.5 s. That turn also sends the second page away.
void P005::playNailPolishChangeAniWithFirstShow() {
    playNailPolish02EnterOrExitAni(true, kFirstShowSlideSeconds, /*withTags=*/false, /*asTools=*/false);
    setVisibleWithChangeNailBottleButton("pgUp", true);
    runAction(tagged(kFirstShowTag,
                     after(kFirstShowGlimpseSeconds, [this] { turnToPolishPage(1, kFirstShowSlideSeconds); })));
}

// Cancels the turn that is still waiting. Without this it could change the page after the player
// has moved on.
void P005::stopFirstShow() { stopActionByTag(kFirstShowTag); }

// Exactly one page comes and the other leaves. Page 2 shows pgUp and hides pgDown, and page 1 does
// the reverse.
void P005::turnToPolishPage(int page, float seconds) {
    nailBottlePage_ = page;
    setVisibleWithChangeNailBottleButton("pgUp", page == 2);
    setVisibleWithChangeNailBottleButton("pgDown", page == 1);
    playNailPolish02EnterOrExitAni(page == 2, seconds);
    playNailPolish01EnterOrExitAni(page == 1, seconds);
}

void P005::nailPolishChangeButtonOnClick(Node* /*sender*/, DQTouchEvent* /*event*/) {
    autoResumeScene(kStepChangeSeconds);
    beginToolChange();
    // Turns to the other page: 1 leads to 2, and anything else leads back to 1.
    turnToPolishPage(nailBottlePage_ == 1 ? 2 : 1, kSlideSeconds);
}

void P005::setVisibleWithChangeNailBottleButton(const std::string& name, bool visible, float delay) {
    // Names other than these two are ignored.
    DQSprite* button = name == "pgUp" || name == "pgDown" ? getSprite(name) : nullptr;
    if (!button) return;

    // The button may still be pulsing or popping from an earlier call, and that would work against
    // the new scaling.
    button->stopAllActions();
    button->setEnabled(visible, true);
    button->setUserString(visible ? kPlaying : "");
    if (!visible) {
        // Shrinks before hiding, and is already disabled, so it can't be tapped while it
        // disappears.
        button->runAction(sequence(scaleTo(kButtonPopSeconds, 0), hide()));
        return;
    }
    // Set to nothing before being made visible, or the button would flash at full size during the
    // delay.
    button->setScale(0);
    button->setVisible(true);
    button->setOnClick(std::bind_front(&P005::nailPolishChangeButtonOnClick, this));
    button->runAction(sequence(engine::delay(delay), backOut(scaleTo(kButtonPopSeconds, 1)),
                               call([button] { playNailPolishChangeButtonPromptAni(button); })));
}

void P005::playNailPolishChangeButtonPromptAni(DQSprite* button) {
    button->stopAllActions();
    GRUtils::playAniWithBigSmallScale(button, kButtonPulseScale, 1, kButtonPulseSeconds, -1);
}

// ---- Price tags ----

int P005::getLockType(ToolGroup group, int entry) const {
    // Entries count from 1 while the table counts from 0, so entry 1 reads place 0. An entry of 0
    // would become a huge index once cast.
    return toolStateTable_[static_cast<std::size_t>(group)][static_cast<std::size_t>(entry - 1)];
}

void P005::addTagUnder(DQSprite* sprite, const std::string& key, int lockType, const std::string& priceKey) {
    // The middle of the lower edge, for a sprite anchored at its centre: at height y 300 and 120
    // tall, the tag goes to y 240.
    const Vec2 foot = sprite->getPosition() - Vec2(0, sprite->getContentSize().height / 2);
    UnlockUtils::addToolLockTagPic(key, lockType, UnlockUtils::getToolPrice(priceKey), sprite->getParent(), foot,
                                   sprite->getLocalZOrder() + kTagAboveTool, 1);
}

void P005::addTagInPlace(const char* places, int number, const std::string& key, int lockType,
                         const std::string& priceKey) {
    // Picks one of two ready places in the layout. Decoration 3 uses decoratePrice003 if it costs
    // gold, and decorateGetFree003 for any other lock.
    const char* kind = lockType == UnlockUtils::kGoldLock ? "Price" : "GetFree";
    UnlockUtils::addToolLockTagPic(key, lockType, UnlockUtils::getToolPrice(priceKey),
                                   getSprite(format("%s%s%03i", places, kind, number)));
}
