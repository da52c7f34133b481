// The three competitions on offer, and the guide that leads a newcomer to the first.

#include "app/Common.h"
#include "app/GRUtils.h"
#include "app/Loading.h"
#include "app/config/Tables.h"
#include "bridge/DQUtils.h"
#include "engine/action/Actions.h"
#include "engine/core/Text.h"
#include "engine/scene/ColorLayer.h"
#include "framework/DQSprite.h"
#include "layout/DQLayerJson.h"
#include "player/LayoutHelpers.h"
#include "player/PlayerData.h"
#include "player/PlayerGuideLayer.h"
#include "player/ShowIsSureDialogLayer.h"
#include "player/Stored.h"
#include "scenes/competition/MatchRules.h"
#include "scenes/competition/P009.h"

using namespace engine;

namespace {

// Deals three offers, whose styles are stored so that the same ones return until they are removed.
// initWithSceneThing fills the buttons and leaves them hidden on a pile, and presentOffers then
// lets them fly out, so it must come second. The buttons themselves carry offer number, style and
// key, which a tap hands on to the match dialog. On a first visit a spotlight lies over the first
// offer and passes its tap to the same handler.
constexpr const char* kOfferLayer = "match001";
constexpr const char* kTitle = "titleLayer";

constexpr int kStyles = 5;

// The offers are dealt from one pile in the middle: first up and outwards, then down to their places.
constexpr float kOfferPitch = 280;
// The x is multiplied by the side: the left offer is tossed by (-224, 80), the middle one by (0,
// 80) and the right one by (224, 80).
constexpr Vec2 kToss{224, 80};
constexpr float kDealInterval = 0.5f;
constexpr float kTossSeconds = 0.3f;

constexpr float kTitleDelay = 2.5f;
// The offers start at 0.5, 1 and 1.5 seconds and fly for 0.3 + 0.3 + 0.1 + 0.1 = 0.8, so the last
// rests at 2.3. The title and then the pulse and the guide follow that; a slower deal needs later
// times here.
constexpr float kSettledDelay = 3;
constexpr float kPulseScale = 1.05f;
constexpr float kPulseSeconds = 2;

constexpr float kSpotlightStartScale = 1.5f;
constexpr float kGuideSeconds = 1;
constexpr float kGuideFadeSeconds = 0.3f;

/// -1 for the left offer, 0 for the middle one and 1 for the right one.
float sideOf(int offer) { return static_cast<float>(offer - 2); }

std::string levelLimitLabel(int offer) { return format("levelLimitsLabel%03i", offer); }

// Called from the tap handler of the guide's own spotlight, so the guide is not removed at once
// but 1.3 seconds later, by its own action.
void dismiss(PlayerGuideLayer* guide) {
    // The spotlight takes taps even while it is hidden.
    guide->setEnabled(false, true);
    // An early tap can come while the mask is still darkening, which would work against the
    // fade-out.
    guide->maskLayer->stopAllActions();
    guide->maskLayer->runAction(fadeOut(kGuideFadeSeconds));
    guide->runAction(sequence(delay(kGuideFadeSeconds), hide(), delay(kGuideSeconds), removeSelf()));
}

}  // namespace

void P009::initWithSceneThing() {
    // A stored match number means that a match is under way, so the offers stay hidden and are not
    // filled.
    const bool isChosen = player().getMatchNoInt() != PlayerData::kNone;
    setNodeVisible(sceneJson_, kTitle, false);
    setNodeVisible(sceneJson_, kOfferLayer, !isChosen);
    if (isChosen) return;

    const std::vector<int> styles = getMatchVector();
    for (int offer = 1; offer <= match::kOffers; ++offer)
        initOffer(offer, static_cast<MatchStyle>(styles[static_cast<std::size_t>(offer - 1)]));
}

std::vector<int> P009::getMatchVector() {
    std::vector<int> styles = player().getRandomThreeMatchStyle();
    // A list that is too short is replaced as a whole, including the styles it did hold.
    if (styles.size() >= match::kOffers) return styles;

    styles.resize(match::kOffers);
    // Drawn independently, so two offers may share a style. Their keys still differ in the offer
    // number that goes into keyOf.
    for (int& style : styles) style = DQUtils::randomInt(kStyles);
    player().setRandomThreeMatchStyle(styles);
    return styles;
}

DQSprite* P009::offerButton(int offer) const { return sceneJson_->getSubSprite(format("matchBottom%03i", offer)); }

void P009::initOffer(int offer, MatchStyle style) {
    const std::string key = match::keyOf(offer, style);
    const MatchMeassage& row = ConfigDataTemplateXml<MatchMeassage>::require(key);
    setLabelText(sceneJson_, format("matchLabel%03i", offer), row.title);
    setLabelNumber(sceneJson_, levelLimitLabel(offer), row.levelNeed);
    setLabelNumber(sceneJson_, format("goldLabel%03i", offer), row.getGoldCount0);
    setLabelNumber(sceneJson_, format("levelLabel%03i", offer), row.getExpCount0);
    setLabelMessage(sceneJson_, format("rewardLabel%02i", offer), "match:rewardTitle");
    if (DQSprite* icon = sceneJson_->getSubSprite(format("matchIcon%03i", offer)))
        icon->loadSpriteTexture(format("game/ui/match/match003_%02i.png", row.matchStyleIcon));

    DQSprite* button = offerButton(offer);
    if (!button) return;
    button->noClickMoveEffect();
    button->setTag(offer);
    // The tag is a float, which holds small whole numbers exactly; matchBottomOnClick casts it
    // back to the style.
    button->setUserTag(static_cast<float>(row.matchStyle));
    button->setUserString(key);
    button->setOnClick([this](Node* sender, DQTouchEvent* event) { matchBottomOnClick(sender, event); });
    // Unseen until it is dealt, and moved to the pile: the left offer waits 280 to the right of
    // its place, the right one 280 to the left.
    button->setScale(0);
    button->setVisible(false);
    // Its rest stays the one that the layout saved: after a quick change of mind it may still be in mid-flight.
    button->setPosition(button->getSavedPosition() - Vec2(sideOf(offer) * kOfferPitch, 0));
}

void P009::presentOffers() {
    for (int offer = 1; offer <= match::kOffers; ++offer) {
        DQSprite* button = offerButton(offer);
        if (!button) continue;
        // Before the pulse is scheduled, because it stops all actions of the button and would
        // cancel that too.
        playMathShowAni(button, static_cast<float>(offer) * kDealInterval, offer);
        button->runAction(after(kSettledDelay, [button] {
            // Read when the timer fires, not when it is set: at that point the scale is 1 again,
            // whereas now it is still 0.
            const float scale = button->getScaleX();
            GRUtils::playAniWithBigSmallScale(button, kPulseScale * scale, scale, kPulseSeconds, -1);
        }));
    }
    playScaleToBigShowAni(sceneJson_->getSubSprite(kTitle), kTitleDelay);
    // The guide waits for the same moment, since it takes the position of the first offer and
    // needs it at rest.
    if (stored::read(stored::kIsFirstMatchVisit)) runAction(after(kSettledDelay, [this] { newPlayerGuide(); }));
}

void P009::playMathShowAni(DQSprite* button, float wait, int offer) {
    const Vec2 toss{sideOf(offer) * kToss.x, kToss.y};
    // Ends a deal still running from before, when the player has come back quickly.
    button->stopAllActions();
    // The toss is relative, but the way down aims at the saved position, so the landing is exact.
    // The left offer starts 280 off, is 56 off after the toss and then covers the rest.
    button->runAction(
        sequence(delay(wait), show(), call([] { Common::sound.play("Match:015"); }),
                 spawn(sineIn(moveBy(kTossSeconds, toss)), sineIn(scaleTo(kTossSeconds, 0.8f))),
                 spawn(sineOut(moveTo(kTossSeconds, button->getSavedPosition())), sineOut(scaleTo(kTossSeconds, 1))),
                 scaleTo(0.1f, 1.1f, 0.9f), scaleTo(0.1f, 1)));
}

void P009::newPlayerGuide() {
    DQSprite* first = offerButton(1);
    PlayerGuideLayer* guide = first ? PlayerGuideLayer::create() : nullptr;
    // With no guide to show, the layout is enabled here, as the spotlight's handler does
    // otherwise.
    if (!guide) return sceneJson_->setEnabled(true, true);

    addChild(guide, kDialogZ);
    guide->changeShowMaskSprite("game/ui/quan.png");
    guide->darken(kGuideSeconds);
    DQSprite* hand = PlayerGuideLayer::addHand(this, first->getPositionWorld());

    DQSprite* spotlight = guide->showMaskSprite;
    spotlight->setPositionWorld(first->getPositionWorld());
    spotlight->setScale(kSpotlightStartScale);
    spotlight->runAction(scaleTo(kGuideSeconds, 1));
    spotlight->noClickMoveEffect();
    spotlight->setInvisibleTouchAble(true);
    spotlight->setOnClick([this, first, hand, guide](Node*, DQTouchEvent* event) {
        // Given the offer's button and not the spotlight, for the tag, style and key are on the
        // button.
        matchBottomOnClick(first, event);
        removeNode(hand);
        sceneJson_->setEnabled(true, true);
        // Written at the tap, not when the guide appears, so a player who leaves before tapping
        // meets the guide again.
        stored::write(stored::kIsFirstMatchVisit, false);
        dismiss(guide);
    });
}

void P009::matchBottomOnClick(Node* sender, DQTouchEvent* /*event*/) {
    const int offer = sender->getTag();
    // The limit is read back from the label that initOffer filled. Equality is enough: level 5 may
    // enter a match that shows 5.
    if (player().getPlayerLevelCount() < shownNumber(sceneJson_->getSubLabel(levelLimitLabel(offer))))
        return showNotEnoughLevelDialog();

    setNodeVisible(sceneJson_, kOfferLayer, false);
    setNodeVisible(sceneJson_, kTitle, false);
    // Stored before the dialog opens; with the style stored there it lets the results find the
    // match's row again.
    player().setMatchNoInt(offer, true);
    const DQBase* button = convertToDQBase(sender);
    const auto style = static_cast<MatchStyle>(static_cast<int>(button->getUserTag()));
    showMatchThingDialog(button->getUserString(), offer, style, PlayerData::kNone);
}

void P009::showNotEnoughLevelDialog() {
    auto* dialog = ShowIsSureDialogLayer::ask(this, "match:noEnoughLevel", "match:goToTask", "match:cancel");
    if (dialog) dialog->setOkButtonClickCallBack([] { Loading::gotoScene(GameNumber::Hub); });
}
