// The show: five duels of rival brides. The player's votes light up the stage, and change nothing else.

#include <utility>

#include "app/Common.h"
#include "app/GRUtils.h"
#include "app/config/Tables.h"
#include "engine/action/Actions.h"
#include "engine/core/Text.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ParticleEmitter.h"
#include "framework/DQSprite.h"
#include "layout/DQLayerJson.h"
#include "player/LayoutHelpers.h"
#include "scenes/competition/MatchRules.h"
#include "scenes/competition/P009.h"

using namespace engine;

namespace {

/// One half of the stage, by the names of its nodes.
struct Side {
    // A node that is itself hidden, but lends the rival its position, scale and depth.
    const char* place;
    const char* button;
    // These play when a vote is offered, the cheers when this side gets the vote.
    const char* sparkles;
    std::array<const char*, 2> cheers;
    /// From a rival's place to where she comes from and leaves for.
    Vec2 wings;
};

constexpr Side kLeft{
    "modelLeft", "pkBottomLeft", "modelParticleLeft", {"pkParticleLeft", "pkParticleLeft01"}, {-500, 0}};
constexpr Side kRight{
    "modelRight", "pkBottomRight", "modelParticleRight", {"pkParticleRight", "pkParticleRight02"}, {500, 0}};
// The index is shared with nextLooks_ and pkShowModels_: entry 0 is the left rival and entry 1 the
// right one.
constexpr std::array kSides{kLeft, kRight};

constexpr float kBackdropFadeSeconds = 0.5f;
constexpr float kCornerInset = 60;
constexpr float kPauseBeforeDuel = 1;
constexpr float kEntranceSeconds = 1;
constexpr float kButtonPopSeconds = 0.3f;
constexpr float kWobbleDelay = 5;
constexpr float kWobbleDegrees = 20;

// Lets the last pair stand a moment before the stage clears. The skip button passes 0 instead.
constexpr float kLastBowSeconds = 1;
constexpr float kSkipRemovalDelay = 1;
// From the moment that the stage begins to clear.
constexpr std::pair<const char*, float> kClearingTimes[] = {
    {"pk", 0}, {kLeft.button, 0.2f}, {kRight.button, 0.6f}, {"pkBar", 1.2f}};
// Delay and slide add up to 1.8 seconds, which must stay below kResultsDelay for the rivals to be
// gone before the results.
constexpr float kExitDelay = 1.5f;
constexpr float kExitSeconds = 0.3f;
constexpr float kResultsDelay = 2;

std::string duelLight(int duel) { return format("lightParticle%03i", duel); }

// Null when the picture gives no sprite, and then nothing is added to the layer.
DQSprite* addCornerButton(Node* layer, const char* name, const char* picture, Vec2 position,
                          const std::function<void()>& onClick) {
    DQSprite* button = DQSprite::create(picture);
    if (!button) return nullptr;
    button->setName(name);
    button->setPosition(position);
    button->setOnClick([onClick](Node*, DQTouchEvent*) { onClick(); });
    layer->addChild(button, PBase::kOverlayZ);
    return button;
}

// Without a rival or a spot the arrival is reported at once, so the vote is still offered and the
// show can't stall. A left spot at x 300 has her start at -200 and slide back to 300.
void walkOn(DQSprite* rival, Node* spot, Vec2 wings, const std::function<void()>& onArrived) {
    if (!rival || !spot) return onArrived();
    // The spot's own parent, because its position is copied as it is and holds only in that
    // parent's coordinates.
    spot->getParent()->addChild(rival, spot->getLocalZOrder());
    rival->setScaleX(spot->getScaleX());
    rival->setScaleY(spot->getScaleY());
    rival->setPosition(spot->getPosition() + wings);
    rival->runAction(sequence(backOut(moveTo(kEntranceSeconds, spot->getPosition())), call(onArrived)));
}

}  // namespace

void P009::showTheMatchShow() {
    setNodeVisible(sceneJson_, "match001", false);
    setVisibleWithNode(findSprite("home"), false);
    setEnabledWithSprite(findSprite("home"), false);
    if (Node* backdrop = sceneJson_->getSubNode("blackLayer"))
        backdrop->runAction(sequence(fadeOut(kBackdropFadeSeconds), hide()));

    matchShowJson_ = addStageLayout("game/json/p102_matchShow.json");
    // The rest of the show uses matchShowJson_ without a check, so without the layout the duels
    // are passed over for the results.
    if (!matchShowJson_) return showMatchEndJson();

    // Each light waits for lightDuelMark to start it at the end of its duel.
    for (int duel = 1; duel <= match::kDuels; ++duel) GRUtils::stopParticleWithScene(matchShowJson_, duelLight(duel));
    for (const Side& side : kSides) {
        for (const char* emitter : {side.sparkles, side.cheers[0], side.cheers[1]})
            GRUtils::stopParticleWithScene(matchShowJson_, emitter);
        setNodeVisible(matchShowJson_, side.place, false);

        DQSprite* button = matchShowJson_->getSubSprite(side.button);
        if (!button) continue;
        GRUtils::changeSpriteToButtonClickQBreathingAniStyle(button, {});
        button->setOnClick([this](Node* sender, DQTouchEvent* event) { pkButtonOnClick(sender, event); });
        // offerVote shows it once the rival has arrived.
        button->setVisible(false);
    }
    addShowButtons();
    // Before the pause, so that the first pair's pictures can be decoded while it lasts.
    planNextDuel();
    // Run on the layout, so that stopAllActions in finishedMatchPkShow also cancels a first duel
    // that has not begun.
    matchShowJson_->runAction(after(kPauseBeforeDuel, [this] { startMatchPkShow(); }));
}

void P009::addShowButtons() {
    const float y = visibleRect_.maxY() - kCornerInset;
    skipButton_ =
        addCornerButton(topUILayer_, "skip", "button/tips.png", {visibleRect_.maxX() - kCornerInset, y}, [this] {
            Common::sound.play("Common:002");
            finishedMatchPkShow(0);
        });
    GRUtils::createLabelByJson(GRUtils::kCommonButtonLayout, "skipLabel", skipButton_,
                               MessageTemplate::text("talkSkip:skip"));

    setNodeVisible(matchShowJson_, "cameraButton", false);
    showCameraButton_ = addCornerButton(topUILayer_, "camera", "button/camera.png",
                                        {visibleRect_.minX() + kCornerInset, y}, [this] { showSnapshot(nullptr); });
}

// The layout's enabled flag doubles as the state of the show. finishedMatchPkShow clears it, and
// callbacks still on their way test it before they act. The layout must exist.
bool P009::isShowRunning() const { return matchShowJson_->isEnabled(); }

// ---- A duel ----

void P009::startMatchPkShow() {
    if (!isShowRunning()) return;
    // Counted before the test, so during a duel pkCount_ is that duel's number from 1, and the
    // call after the last duel goes past kDuels and ends the show.
    if (++pkCount_ > match::kDuels) return finishedMatchPkShow(kLastBowSeconds);

    for (Node* rival : std::exchange(pkShowModels_, {})) removeNode(rival);
    createPkShowModel();

    for (std::size_t i = 0; i < kSides.size(); ++i) {
        DQSprite* button = matchShowJson_->getSubSprite(kSides[i].button);
        if (!button) continue;
        button->setVisible(false);
        // Undoes the voted picture that pkButtonOnClick gave one of the buttons in the duel
        // before.
        button->loadSpriteTexture("game/ui/match/pk002.png");
        walkOn(pkShowModels_[i], matchShowJson_->getSubNode(kSides[i].place), kSides[i].wings,
               [this, button] { offerVote(button); });
    }
}

void P009::createPkShowModel() {
    // startMatchPkShow indexes pkShowModels_ for both sides, so there must be a look for each,
    // even if none was planned ahead.
    if (nextLooks_.empty()) planNextDuel();
    DQLayerJson* dollLayout = DQLayerJson::create(kDollLayout);
    pkShowModels_ = getPkShowModels(dollLayout, nextLooks_);
    // They wear their pictures now, and the cache has forgotten them.
    dropNextDuel();
    // After the last duel nobody would wear the looks, so none are drawn.
    if (pkCount_ < match::kDuels) planNextDuel();
}

// Replaces any earlier plan with one look for each side and passes all their picture names on for
// decoding.
void P009::planNextDuel() {
    // A duel ahead is enough for the decoding to end in time, and holds no more than two more brides' pictures.
    nextLooks_.clear();
    std::vector<std::string> pictures;
    for (std::size_t i = 0; i < kSides.size(); ++i) {
        for (const auto& [part, picture] : nextLooks_.emplace_back(drawRivalLook())) pictures.push_back(picture);
    }
    nextPictures_.keepOnly(pictures);
}

// Called after a pair has been dressed, and when the show ends with a pair still waiting.
void P009::dropNextDuel() {
    // Done first, because any reference that nextPictures_ holds would raise the count tested
    // below.
    nextPictures_.keepOnly({});
    // Kept in the cache, the pictures of rivals who never came on would stay until the next screen.
    TextureCache& cache = TextureCache::instance();
    // Leaves nextLooks_ empty, which createPkShowModel takes as the sign that nothing is planned.
    for (const RivalLook& look : std::exchange(nextLooks_, {})) {
        for (const auto& [part, picture] : look) {
            const Texture* texture = cache.getTextureForKey(picture);
            // A count of 1 means that the cache is the sole owner. A picture that a sprite still
            // shows has more and stays.
            if (texture && texture->getReferenceCount() == 1) cache.forgetTexture(picture);
        }
    }
}

void P009::offerVote(DQSprite* button) {
    // The rival may have been walking on when the show was skipped.
    if (!isShowRunning()) return;

    const auto fanfare = [this] {
        Common::sound.play("Match:007");
        for (const Side& side : kSides) GRUtils::playParticleWithScene(matchShowJson_, side.sparkles);
    };
    // Starts from nothing, so that the scaling to 1 makes the button pop up.
    button->setScale(0);
    button->setVisible(true);
    // pkButtonClickEnd disabled it at the last vote. It takes taps from the start of the pop.
    button->setEnabled(true, true);
    // The wobble begins 5.3 seconds after the offer, unless a vote stops the button's actions
    // first. It repeats forever, so it is started as an action of its own.
    button->runAction(sequence(backOut(scaleTo(kButtonPopSeconds, 1)), call(fanfare),
                               after(kWobbleDelay, [button] { pkButtonRotateAni(button); })));
}

// One round takes 0.4 seconds. The middle turn covers twice the angle in twice the time, which
// keeps the speed even, and ending at 0 lets the rounds join without a jump.
void P009::pkButtonRotateAni(DQSprite* button) {
    button->runAction(
        repeatForever(sequence(rotateTo(0.1f, kWobbleDegrees), rotateTo(0.2f, -kWobbleDegrees), rotateTo(0.1f, 0))));
}

void P009::pkButtonOnClick(Node* sender, DQTouchEvent* /*event*/) {
    if (!isShowRunning()) return;

    Common::sound.play("Match:007");
    // The side is read from the end of the node's name, so the left button's name must keep ending
    // in "Left". Any other name counts as the right.
    const Side& winner = sender->getName().ends_with("Left") ? kLeft : kRight;
    for (const char* emitter : winner.cheers) GRUtils::playParticleWithScene(matchShowJson_, emitter);
    static_cast<DQSprite*>(sender)->loadSpriteTexture("game/ui/match/pk003.png");
    // Both buttons close, whichever was tapped, so a duel takes one vote and schedules one
    // successor.
    for (const Side& side : kSides) pkButtonClickEnd(matchShowJson_->getSubSprite(side.button));

    lightDuelMark();
    // Run on the screen, which stopAllActions on the layout doesn't reach. If the show is skipped
    // meanwhile, the check in startMatchPkShow drops the call.
    runAction(after(kPauseBeforeDuel, [this] { startMatchPkShow(); }));
}

void P009::pkButtonClickEnd(DQSprite* button) {
    if (!button) return;
    button->stopAllActions();
    // Stopping can catch the wobble in mid-turn, which would leave the button tilted.
    button->setRotation(0);
    button->setEnabled(false, true);
}

// Must run before startMatchPkShow raises pkCount_: in the third duel it lights "pkIcon003" and
// "lightParticle003".
void P009::lightDuelMark() {
    Common::sound.play("Match:008");
    if (DQSprite* mark = matchShowJson_->getSubSprite(format("pkIcon%03i", pkCount_))) {
        mark->loadSpriteTexture("game/ui/match/pk004_02.png");
        playButtonShowAni(mark, 0, mark->getScaleX());
    }
    if (ParticleEmitter* light = matchShowJson_->getSubParticle(duelLight(pkCount_))) {
        light->resetSystem();
        GRUtils::playPartilce("particles/showN002.plist", light->getParent(), light->getPosition(),
                              light->getLocalZOrder());
    }
}

// ---- The end ----

void P009::finishedMatchPkShow(float wait) {
    // Both the skip button and the end of the last duel lead here. The first call disables the
    // layout, so a second one can't open the results again.
    if (!isShowRunning()) return;

    // The member is cleared at once, but the node goes a second later, so the button outlives its
    // own click handler, which may be what is running now.
    if (DQSprite* skip = std::exchange(skipButton_, nullptr)) {
        skip->setEnabled(false, true);
        skip->setVisible(false);
        skip->runAction(sequence(delay(kSkipRemovalDelay), removeSelf()));
    }
    matchShowJson_->stopAllActions();
    // From here on isShowRunning is false, and late arrivals, votes and duel starts do nothing.
    matchShowJson_->setEnabled(false, true);
    dropNextDuel();
    GRUtils::playPartilce("particles/diyfinish.plist", this, GRUtils::getWinSizeMidPos(), kOverlayZ);

    for (const auto& [name, time] : kClearingTimes)
        playScaleToSmallHideAni(matchShowJson_->getSubSprite(name), wait + time);
    // Empty if the show was skipped before the first duel. Each rival leaves by the side she came
    // from.
    for (std::size_t i = 0; i < pkShowModels_.size(); ++i) {
        if (Node* rival = pkShowModels_[i])
            rival->runAction(sequence(delay(wait + kExitDelay), moveBy(kExitSeconds, kSides[i].wings), hide()));
    }
    // With a wait of 1, "pkBar" shrinks from 2.2 seconds, the rivals slide off from 2.5 to 2.8,
    // and the results come at 3.
    runAction(after(wait + kResultsDelay, [this] { showMatchEndJson(); }));
}
