// What happens when the hub comes up: for a new player, after the welcome screen, and after a mini-game.

#include "app/Common.h"
#include "app/GRUtils.h"
#include "app/Loading.h"
#include "bridge/DQUtils.h"
#include "engine/action/Actions.h"
#include "engine/scene/ColorLayer.h"
#include "framework/DQScrollLayer.h"
#include "framework/DQSprite.h"
#include "layout/DQLayerJson.h"
#include "layout/DQSkeletonAnimation.h"
#include "layout/KVPlayerSurvey.h"
#include "player/PlayerData.h"
#include "player/PlayerGuideLayer.h"
#include "player/PlayerMessageLayer.h"
#include "player/Stored.h"
#include "scenes/common/SceneFlags.h"
#include "scenes/doll/ModelLayer.h"
#include "scenes/hub/P002.h"

using namespace engine;

namespace {

constexpr float kPanDelay = 1;
constexpr float kFirstCustomerDelay = 4;
constexpr float kGuideDelay = 3;

constexpr int kGuideZ = 1100;
constexpr float kSpotlightScale = 0.35f;
constexpr float kGuideSeconds = 1;

constexpr int kSurveyZ = 2000;
constexpr float kNewStarsDelay = 1;
constexpr float kNewStarsSeconds = 2;

constexpr float kDesignScale = 0.5f;
constexpr int kSparklesBehindDesign = 10;

}  // namespace

// ---- A new player ----

void P002::enterWithInstall() {
    // These stay hidden while the player chooses a host. selectFinishedWithInstall() shows the
    // host again.
    for (Node* node : std::initializer_list<Node*>{customerModel_, taskCard_, host_}) setVisibleWithNode(node, false);
    playerMessageLayer_->setVisibleWithModelInfoPic(false);
    playerMessageLayer_->setEnabled(false, true);
    playerMessageLayer_->clearModelInfoDialog();
    // Clearing this keeps a later enterWithoutInstall() out of its first-entry branch, so the
    // opening pan is not played twice.
    s_isFirstHubEntry = false;

    // Passing a callback replaces the pan's usual ending, which gives the shop its touches back.
    // The shop therefore cannot be dragged while the dialog asks for a host.
    playSceneFromEndToStartBgAni(kPanDelay, [this] {
        bgScrollLayer_->runAction(sequence(moveTo(1, getScrollToCentre(host_->getPositionX())),
                                           after(0.5f, [this] { playerMessageLayer_->showChangeModelInfoDialog(); })));
    });
}

void P002::selectFinishedWithInstall() {
    host_->setVisible(true);
    playerMessageLayer_->setVisibleWithModelInfoPic(true);
    GRUtils::playPartilce("particles/mainModel001.plist", this, winSize_.middle(), kOverlayZ);
    GRUtils::playPartilce("particles/changehair.plist", this, playerMessageLayer_->getMallInfoPicWorldPos(), kOverlayZ);

    // The shop rests on the host for two seconds and is back at its starting place after 2.5. The
    // customer is greeted at four seconds, when nothing scrolls any more.
    bgScrollLayer_->runAction(sequence(delay(2), moveTo(0.5f, getStartBgScrollLayer())));
    runAction(after(kFirstCustomerDelay, [this] { greetCustomer(); }));
}

void P002::createNewTaskMenu() {
    const bool isNewPlayer = stored::read(stored::kIsFirstHubVisit);
    initWithTaskMenu();
    // For a new player the entrance leaves the touches off at its end, because the guide decides
    // what can be tapped next.
    playLivelyActionWithTaskLayer(!isNewPlayer);
    if (isNewPlayer) {
        // The make-up button comes first in the entrance and has finished popping in after 1.0
        // second (0.2 + 0.5 + 0.3). At three seconds it is at rest, so the guide can point at it.
        runAction(after(kGuideDelay, [this] { showNewPlayerCourse(); }));
        return;
    }
    startDelayTimeAutoRunScene(kIdleSeconds);
    playerMessageLayer_->setEnabled(true, true);
    sceneJson_->setEnabled(true, true);
}

void P002::showNewPlayerCourse() {
    const DQSprite* button = cardSprite(MiniGame::Makeup, "Button");
    // Without the make-up button there is nothing to point at, so no guide is made.
    PlayerGuideLayer* guide = button ? PlayerGuideLayer::create() : nullptr;
    if (!guide) return;
    addChild(guide, kGuideZ);
    guide->darken(kGuideSeconds);

    DQSprite* spotlight = guide->showMaskSprite;
    spotlight->setPositionWorld(button->getPositionWorld());
    // The mask shrinks onto the button while the rest of the screen darkens, both in one second.
    spotlight->runAction(scaleTo(kGuideSeconds, kSpotlightScale));
    spotlight->setInvisibleTouchAble(true);
    setOnQuietClick(spotlight, [this](Node*, DQTouchEvent*) {
        playerMessageLayer_->setEnabled(true, true);
        // The first visit ends with this tap and not sooner. The flag must be stored before the
        // scene changes, so that the next hub is set up as a later visit.
        stored::write(stored::kIsFirstHubVisit, false);
        Loading::gotoScene(GameNumber::Makeup);
    });
    PlayerGuideLayer::addHand(this, button->getPositionWorld());
}

// ---- Every later visit ----

void P002::enterWithoutInstall() {
    showOneTimePrompts();
    // The exchange reads the flag and clears it in one step. A first entry goes before a saved
    // design, whose own flag then stays set for a later entry.
    if (std::exchange(s_isFirstHubEntry, false)) {
        autoChangeTaskFrameState(kSmallState, 0, false);
        // The empty callback makes the pan end by giving the shop its touches back.
        playSceneFromEndToStartBgAni(kPanDelay, {});
    } else if (g_isSavedDIYDress) {
        // This returns early because savedDIYDressEnter() starts the idle wait itself, once the
        // design has reached the sign.
        return savedDIYDressEnter();
    } else {
        enterFromMiniGame();
    }
    startDelayTimeAutoRunScene(kIdleSeconds);
}

void P002::showOneTimePrompts() {
    // The counter goes from 1 to 2 to 3, showing one prompt at each of the first two values. Any
    // other value returns before the write, so the counter rests at 3.
    const int visit = stored::read(stored::kHubVisit);
    if (visit == 1) {
        DQUtils::callaction_void(ActionCode::kFirstHubVisit);
    } else if (visit == 2) {
        KVPlayerSurvey::showAgeDialogGirls(Common::showFirstTimeRate, nullptr, kSurveyZ);
    } else {
        return;
    }
    stored::write(stored::kHubVisit, visit + 1);
}

void P002::enterFromMiniGame() {
    const bool leveledUp = playerMessageLayer_->refreshPlayerEXPMessage(true);
    playerMessageLayer_->refreshPlayerGoldMessage(false);
    // A level-up shrinks the card at once and passes over the new stars and the delayed hand-over
    // below.
    if (leveledUp) return autoChangeTaskFrameState(kSmallState, 0, false);

    const auto handOver = [this] {
        setTouchesEnabled(true);
        // The empty state matches neither big nor small, so the card changes to whichever it is
        // not.
        autoChangeTaskFrameState("", kCardSeconds, false);
    };
    // This is worked out now because playNewGetStarAni() resets newStarMiniGame_. With new stars
    // the hand-over comes after 1 + 2 = 3 seconds, without them after 1.
    const float starSeconds = newStarMiniGame_ == MiniGame::None ? 0 : kNewStarsSeconds;
    setTouchesEnabled(false);
    // The tag lets autoChangeTaskFrameState() cancel this hand-over when something else changes
    // the card first.
    runAction(tagged(kPendingShrinkTag,
                     sequence(after(kNewStarsDelay, [this] { playNewGetStarAni(); }), after(starSeconds, handOver))));
    bgScrollLayer_->setPosition(getStartBgScrollLayer());
}

void P002::savedDIYDressEnter() {
    autoChangeTaskFrameState(kSmallState, 0, false);
    // The flag is cleared before the early return below, so a missing design is not looked for
    // again on the next visit.
    g_isSavedDIYDress = false;

    const DQSprite* sign = sceneJson_->getSubSprite("dressupSign");
    // She may have deleted the design in dress-up on her way here.
    DQSprite* design = getDIYDressByDIYNo(PlayerData::getInstance()->getSavedDIYDressCount() - 1);
    if (!sign || !design) return startDelayTimeAutoRunScene(kIdleSeconds);

    bgScrollLayer_->setEnabled(false, true);
    // The sign's place is converted into the scroll layer's own space, which does not depend on
    // how far the shop is scrolled at the moment.
    bgScrollLayer_->setPosition(getScrollToCentre(bgScrollLayer_->toNodeSpace(sign->getPositionWorld()).x));
    // The world position is read again after the shop has moved, since the design is added to the
    // hub and not to the shop.
    const Vec2 onSign = sign->getPositionWorld() + Vec2(0, sign->getContentSize().height / 2);
    design->setName("newDesign");
    design->setPosition(onSign);
    design->setScale(kDesignScale);
    addChild(design, kOverlayZ);
    GRUtils::playPartilce("particles/dressmain.plist", this, onSign, kOverlayZ - kSparklesBehindDesign);

    const auto arrive = [this, onSign] {
        GRUtils::playPartilce("particles/iconend.plist", this, onSign, kOverlayZ);
        startDelayTimeAutoRunScene(kIdleSeconds);
        bgScrollLayer_->setEnabled(true, true);
    };
    // The design hangs for one second, then shrinks to nothing in half a second while it turns
    // twice. Touches return at that point, 1.5 seconds in, and the hidden sprite is removed two
    // seconds later.
    design->runAction(sequence(after(1, [] { Common::sound.play("Common:001"); }),
                               spawn(scaleTo(0.5f, 0), rotateBy(0.5f, 720)), hide(), call(arrive), delay(2),
                               removeSelf()));
}
