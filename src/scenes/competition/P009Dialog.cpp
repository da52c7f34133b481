// The dialog of the chosen match: first the choice of a body, then the four mini-games and the way on stage.

#include "app/Common.h"
#include "app/GRUtils.h"
#include "app/config/Tables.h"
#include "bridge/DQUtils.h"
#include "engine/action/Actions.h"
#include "engine/core/Text.h"
#include "engine/scene/ProgressNode.h"
#include "framework/DQSprite.h"
#include "layout/DQLayerJson.h"
#include "player/GameDialog.h"
#include "player/LayoutHelpers.h"
#include "player/PlayerData.h"
#include "scenes/competition/MatchRules.h"
#include "scenes/competition/P009.h"

using namespace engine;

namespace {

// Loads the dialog's layout, fills it from the row that the key names, and opens it on one of two
// views: the bodies while none is stored, else the entries. A tap on a body shrinks the first view
// away, stores the choice and then turns to the second. The helpers look their nodes up through
// matchThingJson_, which is set on opening and nulled on closing, so it also tells whether the
// dialog still stands. The ways out close the dialog first, then return to the offers or go on to
// the show.
constexpr const char* kBodiesView = "modelShowLayer";
constexpr const char* kEntriesView = "taskShowLayer";
constexpr const char* kGiveUp = "matchButton01";
constexpr const char* kFinish = "matchButton02";

constexpr float kBodyPulseScale = 1.1f;
constexpr float kBodyPulseSeconds = 2;
constexpr float kChosenBodyScale = 1.2f;
constexpr float kSwellSeconds = 0.5f;
constexpr float kShrinkSeconds = 0.3f;

constexpr std::array kPopInOrder{match::kMakeup, match::kHair, match::kDressup, match::kNail};
constexpr float kPopInInterval = 0.1f;
// Counted, like the waits of the entries, from the turn of the view. The entries start at 0.1,
// 0.2, 0.3 and 0.4 seconds, so give-up comes well after them and finish 0.2 seconds after that.
constexpr float kGiveUpDelay = 1;
constexpr float kFinishDelay = 1.2f;
/// From its place beside the finish button to the middle.
constexpr float kLoneButtonShift = 200;

std::string bodyPicture(int body) { return format("model%03i", body); }
std::string bodyButton(int body) { return format("modelBttom%03i", body); }

// Accepts null, so a lookup can be passed straight in. The node ends hidden with scale 0; showing
// it again takes a new scale as well.
void shrinkAway(Node* node) {
    if (node) node->runAction(sequence(scaleTo(kShrinkSeconds, 0), hide()));
}

}  // namespace

// With kNone as the body it opens on the choice, otherwise on the entries. If the dialog cannot be
// created, nothing has been changed yet.
void P009::showMatchThingDialog(const std::string& key, int matchNo, MatchStyle style, int body) {
    GameDialog* dialog = GameDialog::create("game/json/p102_matchThing.json");
    if (!dialog) return;

    setVisibleWithNode(findSprite("home"), false);
    if (Node* title = findSprite("titleLayer")) title->stopAllActions();
    Common::sound.play("Match:002");
    // Has to be set before the texts, entries and buttons, which are found through it.
    matchThingJson_ = dialog->getLayout();
    addChild(dialog, kDialogZ);
    dialog->setKeyEscapeClose(false);

    player().setMatchMessageKey(key);
    player().setMatchStyle(style);

    writeDialogTexts(ConfigDataTemplateXml<MatchMeassage>::require(key));
    // Creates the score bars, so it precedes the refresh that fills them and the animation of the
    // newest score.
    initEntries(matchNo);
    bindDialogButtons(dialog, matchNo);
    refreshMatchMiniGameScorePercentage(false);
    playMatchPriceActiveAni();
    if (body == PlayerData::kNone) {
        offerBodies();
    } else {
        showEntries();
        showNewGetScoreProgressAni();
    }
    dialog->show(KVModalDialogAnimationType::Grow);
}

// Null stands both for a closed dialog and for a name that the layout lacks, so callers test the
// result.
DQSprite* P009::dialogSprite(const std::string& name) const {
    return matchThingJson_ ? matchThingJson_->getSubSprite(name) : nullptr;
}

void P009::writeDialogTexts(const MatchMeassage& row) {
    setLabelNumber(matchThingJson_, "levelRewardLabel", row.getExpCount0);
    setLabelNumber(matchThingJson_, "goldRewardLabel", row.getGoldCount0);
    setLabelText(matchThingJson_, "matchLaber", row.titleBig);
    setLabelText(matchThingJson_, "matchSynopsisLaber", row.message);
    setLabelMessage(matchThingJson_, "rewardLabel", "match:rewardTitle");
    setLabelMessage(matchThingJson_, "chooseLabel", "match:chooseModelTitle");
    setLabelMessage(matchThingJson_, "matchButtonLabel01", "match:giveUpMatch");
    setLabelMessage(matchThingJson_, "matchButtonLabel02", "match:finishMatch");
    // Both loops count from 1, with different widths: body 1 is modelBttomLaber001, entry 1 is
    // buttonLabel01.
    for (int body = 1; body <= match::kBodies; ++body)
        setLabelMessage(matchThingJson_, format("modelBttomLaber%03i", body), "match:selectModel");
    for (std::size_t entry = 1; entry <= Match_Node_Keys.size(); ++entry)
        setLabelMessage(matchThingJson_, format("buttonLabel%02zu", entry), "gotoTask:message");
}

// ---- The ways out ----

void P009::bindDialogButtons(GameDialog* dialog, int matchNo) {
    const auto bind = [this, dialog](const char* name, const Callback& then) {
        // The callback is copied into the handler, as the reference ends with bind. It runs after
        // the closing, when matchThingJson_ is already null.
        setNodeOnClick(matchThingJson_, name, [this, dialog, then] {
            closeMatchThingDialog(dialog);
            then();
        });
    };
    // Going back keeps the styles on offer, while giving up drops them.
    bind("menu_opened", [this, matchNo] { returnToOffers(matchNo, /*drawNewOffers=*/false); });
    bind(kGiveUp, [this, matchNo] { returnToOffers(matchNo, /*drawNewOffers=*/true); });
    bind(kFinish, [this] { showTheMatchShow(); });
}

void P009::closeMatchThingDialog(GameDialog* dialog) {
    Common::sound.play("Common:004");
    dialog->close();
    // initEntries appends, and bars are matched to games by index. Bars left over from this dialog
    // would be found in place of those of the next one.
    scoreBars_.clear();
    matchThingJson_ = nullptr;
}

void P009::returnToOffers(int matchNo, bool drawNewOffers) {
    player().removeMatchSelectModelNoInt(true);
    clearMatchProgress();
    // Must precede initWithSceneThing, which deals from the stored styles and draws new ones when
    // they are gone.
    if (drawNewOffers) player().removeRandomThreeMatchStyle();

    initWithSceneThing();
    startMatchGame();
    setVisibleWithNode(findSprite("home"), true);
    DQUtils::umengEvent1("gameBack_match", format("matchNo%03i", matchNo));
}

// ---- Choosing a body ----

void P009::offerBodies() {
    setNodeVisible(matchThingJson_, kBodiesView, true);
    setNodeVisible(matchThingJson_, kEntriesView, false);

    for (int body = 1; body <= match::kBodies; ++body) {
        // First, for the dialog has disabled its content, and the picture must not save that as its rest.
        if (DQLayer* area = matchThingJson_->getSubLayer(format("modelShowRectLayer%03i", body)))
            area->setEnabled(true, true);

        DQSprite* picture = dialogSprite(bodyPicture(body));
        for (DQSprite* choice : {picture, dialogSprite(bodyButton(body))}) {
            if (!choice) continue;
            // Picture and button carry the same number, so selectModelOnClick need not know which
            // of them was tapped.
            choice->setTag(body);
            choice->setOnClick([this](Node* sender, DQTouchEvent* event) { selectModelOnClick(sender, event); });
        }
        if (!picture) continue;
        // The saved scale is the rest for the pulse here and for the swelling after the choice. A
        // picture saved at 0.5 pulses between 0.55 and 0.5, and swells to 0.6 when chosen.
        picture->saveCurrentProperties();
        picture->noClickMoveEffect();
        const float scale = picture->getSavedScale();
        GRUtils::playAniWithBigSmallScale(picture, kBodyPulseScale * scale, scale, kBodyPulseSeconds, -1);
    }
}

void P009::selectModelOnClick(Node* sender, DQTouchEvent* /*event*/) {
    const int body = sender->getTag();
    Common::sound.play("Common:011");
    playSelectModelFinishedAni(body);
    // Asked for while no body is stored, her dress goes back to what every match starts from.
    player().getMatchModelDressVectorInt();
    player().setMatchSelectModelNoInt(body, true);
}

void P009::playSelectModelFinishedAni(int body) {
    // The page turns 0.5 + 0.3 = 0.8 seconds after the tap. By then the dialog may have been
    // closed or another opened, so the layout is compared with the one seen at the tap.
    const auto turnPage = [this, layout = matchThingJson_] {
        if (matchThingJson_ == layout) changeMatchThingDialogStyle();
    };
    for (int i = 1; i <= match::kBodies; ++i) {
        shrinkAway(dialogSprite(bodyButton(i)));
        DQSprite* picture = dialogSprite(bodyPicture(i));
        if (!picture) continue;

        // Ends the endless pulse, which would otherwise go on scaling the picture against the new
        // action.
        picture->stopAllActions();
        if (i == body) {
            picture->runAction(sequence(scaleTo(kSwellSeconds, kChosenBodyScale * picture->getSavedScale()),
                                        scaleTo(kShrinkSeconds, 0), call(turnPage)));
        } else {
            shrinkAway(picture);
        }
    }
    // Hidden while their view is still out of sight, so that they do not flash up before they pop
    // in one by one.
    for (const match::Game& game : kPopInOrder) setNodeVisible(matchThingJson_, game.node("Button"), false);
    for (const char* button : {kGiveUp, kFinish}) setNodeVisible(matchThingJson_, button, false);
}

void P009::changeMatchThingDialogStyle() {
    showEntries();

    float wait = 0;
    for (const match::Game& game : kPopInOrder)
        playButtonShowAni(dialogSprite(game.node("Button")), wait += kPopInInterval, 1);
    playButtonShowAni(dialogSprite(kGiveUp), kGiveUpDelay, 1);
    if (!isAllZoreProgress()) playButtonShowAni(dialogSprite(kFinish), kFinishDelay, 1);
}

void P009::showEntries() {
    setNodeVisible(matchThingJson_, kBodiesView, false);
    setNodeVisible(matchThingJson_, kEntriesView, true);
    if (isAllZoreProgress()) {
        setNodeVisible(matchThingJson_, kFinish, false);
        // The shift is added to the present position, so this may run once per opened layout: a
        // second call would move the button another 200.
        if (Node* giveUp = dialogSprite(kGiveUp)) giveUp->setPositionX(giveUp->getPositionX() + kLoneButtonShift);
    } else {
        // The show's rivals are copies of the doll: decoded while she may still go on stage, she is ready for them.
        preloadLayouts({kDollLayout});
    }
}
