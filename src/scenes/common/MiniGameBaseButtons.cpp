/*
 * Sets up the home, camera, next and back buttons of a mini game screen and decides where the
 * player goes on leaving it. Setup moves the buttons to the top UI layer and gives next an arrow
 * look, which setOkButtonState swaps for an ok look and back. The home button and the device's
 * back key share one handler, which asks for confirmation except on the Competition screen. A
 * confirmed exit first puts back an earlier hair or make-up painting, if one was valid when the
 * screen opened, and then loads the screen behind. Because that validity is read once during
 * setup, initNewPopMenu has to run before this screen saves anything.
 */
#include "app/Common.h"
#include "app/GRUtils.h"
#include "app/Loading.h"
#include "app/config/Tables.h"
#include "framework/DQSprite.h"
#include "layout/DQLayerJson.h"
#include "layout/KVToolbar.h"
#include "player/PlayerData.h"
#include "player/ShowIsSureDialogLayer.h"
#include "player/Stored.h"
#include "scenes/common/MiniGameBase.h"
#include "scenes/common/SceneFlags.h"

using namespace engine;

namespace {

constexpr float kCornerInset = 60;
constexpr float kButtonPitch = 100;

constexpr const char* kOkState = "okState";
constexpr const char* kNextState = "nextState";

void takeOkLook(DQSprite* button) {
    const DQLayerJson* styles = DQLayerJson::create(GRUtils::kCommonButtonLayout);
    // If the layout or its okButton is missing, the button keeps its present picture but still
    // gets the label, the pulse and the particles.
    if (const DQSprite* model = styles ? styles->getSubSprite("okButton") : nullptr)
        button->loadSpriteTexture(model->getSpriteFileName());
    GRUtils::createLabelByJson(GRUtils::kCommonButtonLayout, "okLabel", button,
                               MessageTemplate::text("miniGame:okLabel"));
    GRUtils::playAniWithBigSmallScale(button, 1.1f, 1, 2, -1);
    GRUtils::playPartilce("particles/done001.plist", button, nullptr, 0, /*autoRemove=*/true, /*atCentre=*/true);
}

// Undoes takeOkLook: the label and particles go with the children, and the endless pulse is
// stopped. The scale is then set by hand, since a pulse stopped midway can leave the button larger
// than 1.
void takeArrowLook(DQSprite* button) {
    button->removeAllChildren();
    button->loadSpriteTexture("button/next.png");
    button->stopAllActions();
    button->setScale(1);
}

// The order of the tests matters. Hub leads to Welcome even in a match, and the way from Designer
// back to Dressup counts only outside one. Hair, for example, leads to Competition in a match and
// to Hub otherwise.
GameNumber screenBehind(GameNumber screen, bool isMatch) {
    if (screen == GameNumber::Hub) return GameNumber::Welcome;
    if (isMatch) return screen == GameNumber::Competition ? GameNumber::Hub : GameNumber::Competition;
    if (screen == GameNumber::Designer && g_isFromDressSceneToDIY) return GameNumber::Dressup;
    return GameNumber::Hub;
}

/// Whether the painting that leaving `screen` unfinished falls back to is valid. Only hair and make-up have one.
bool isFallbackPaintingValid(GameNumber screen, bool isMatch) {
    switch (screen) {
        case GameNumber::Hair: return stored::read(isMatch ? stored::kHasMatchHair : stored::kHasCustomerHair);
        case GameNumber::Makeup: return stored::read(isMatch ? stored::kHasMatchMakeup : stored::kHasCustomerMakeup);
        default: return false;
    }
}

}  // namespace

void MiniGameBase::initNewPopMenu() {
    // Read now, before anything on this screen can write it.
    isFallbackPaintingValid_ = isFallbackPaintingValid(getGameNumber(), isMatchMode_);

    // Buttons that the screen's layout lacks are skipped. The position is set after the move to
    // topUILayer_, so it is in that layer's coordinates.
    const auto setUp = [this](const char* name, Vec2 position, const TouchCallback& onClick) {
        DQSprite* button = findSprite(name);
        if (!button) return;
        GRUtils::reorderNodeToOtherParent(button, topUILayer_);
        button->setPosition(position);
        button->setOnClick(onClick);
    };
    // With a visible area from (0, 0) to (960, 640), home lands at (60, 580), camera at (60, 480),
    // next at (900, 580) and back at (800, 580).
    const float left = visibleRect_.minX() + kCornerInset;
    const float right = visibleRect_.maxX() - kCornerInset;
    const float top = visibleRect_.maxY() - kCornerInset;

    setUp("home", {left, top}, [this](Node* sender, DQTouchEvent* event) { homeButtonOnClick(sender, event); });
    setUp("camera", {left, top - kButtonPitch}, [this](Node*, DQTouchEvent*) { cameraButtonOnClick(); });
    setUp("next", {right, top}, [this](Node* sender, DQTouchEvent* event) { nextButtonOnClick(sender, event); });
    setUp("back", {right - kButtonPitch, top},
          [this](Node* sender, DQTouchEvent* event) { lastButtonOnClick(sender, event); });
    setOkButtonState(false);
    // Back starts hidden and disabled, but its handler is already bound, so a screen that wants it
    // has only to show and enable it.
    setVisibleWithNode(findSprite("back"), false);
    setEnabledWithSprite(findSprite("back"), false);

    // The back key has no touch event to pass on; homeButtonOnClick uses neither of its arguments,
    // so null is fine here.
    addChild(KVToolbar::createBackKey([this] { homeButtonOnClick(findSprite("home"), nullptr); }));
}

// The current look is kept in the button's user string. A call that asks for the same look returns
// early, so repeated calls do not pile up labels, pulses and particles.
void MiniGameBase::setOkButtonState(bool ok) {
    DQSprite* button = findSprite("next");
    const char* state = ok ? kOkState : kNextState;
    if (!button || button->getUserString() == state) return;

    button->setUserString(state);
    if (ok)
        takeOkLook(button);
    else
        takeArrowLook(button);
}

void MiniGameBase::homeButtonOnClick(Node* /*sender*/, DQTouchEvent* /*event*/) {
    reportPlayEvent("gameBack");
    // Competition is left at once, without a question, and match mode is switched off before Hub
    // loads.
    if (getGameNumber() != GameNumber::Competition) return showGotoMainDialog(isMatchMode_);

    Common::sound.play("Common:002");
    PlayerData::getInstance()->setIsMatchGameState(false);
    Loading::gotoScene(GameNumber::Hub);
}

void MiniGameBase::showGotoMainDialog(bool isMatch) {
    auto* dialog = ShowIsSureDialogLayer::ask(this, isMatch ? "backToMatch:message" : "backToMain:message",
                                              "backToMain:ok", "backToMain:cancel");
    // Without a dialog nothing happens, and the player stays on this screen.
    if (!dialog) return;
    dialog->setOkButtonClickCallBack([this] {
        g_isMiniGameFaild = false;
        backSceneOkButtonOnClick(nullptr, nullptr);
    });
}

void MiniGameBase::backSceneOkButtonOnClick(Node* /*sender*/, DQTouchEvent* /*event*/) {
    PlayerData* player = PlayerData::getInstance();
    // Left unfinished, the hair or the make-up falls back to the painting that was saved before. One that was not valid
    // when the screen opened, such as what a save cut short by a kill leaves, stays not valid.
    switch (getGameNumber()) {
        case GameNumber::Hair:
            if (!isFallbackPaintingValid_) break;
            isMatchMode_ ? player->resumeMatchModelDrawnHairSprite(true) : player->resumeOldModelDrawnHairSprite(true);
            break;
        case GameNumber::Makeup:
            if (!isFallbackPaintingValid_) break;
            isMatchMode_ ? player->resumeMatchModelMakeupSprite(true) : player->resumeOldModelMakeupSprite(true);
            break;
        case GameNumber::Competition:
            if (isMatchMode_) player->setIsMatchGameState(false);
            break;
        default: break;
    }
    Loading::gotoScene(screenBehind(getGameNumber(), isMatchMode_));
}
