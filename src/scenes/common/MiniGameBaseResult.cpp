/*
 * Ends a mini game: shows the result dialog, reports the result as play events and supplies the
 * picture of the finished doll. If the dialog cannot be created, the result is kept and reported
 * all the same and the player goes on to Hub. Both ways out leave a mark that showGameEndedDialog
 * checks, so a game ends only once per screen.
 */
#include "app/GRUtils.h"
#include "app/Loading.h"
#include "bridge/DQUtils.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/scene/RenderTexture.h"
#include "framework/DQSprite.h"
#include "layout/DQLayerJson.h"
#include "scenes/common/MiniGameBase.h"
#include "scenes/common/MiniGameTaskFinishedLayer.h"
#include "scenes/doll/TaskModelLayer.h"

using namespace engine;

namespace {

/// Draws the layer now, where it lies in its parent, on a transparent picture of its size.
RenderTexture* photograph(Node* layer) {
    const Size size = layer->getContentSize();
    RenderTexture* picture = RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    if (!picture) return nullptr;

    picture->drawNode(layer);
    return picture;
}

}  // namespace

void MiniGameBase::showGameEndedDialog(int stars) {
    // A second call, for instance from a timer that fires after the last step, must not report the
    // result twice.
    if (taskFinishedLayer_ || hasEndedWithoutDialog_) return;

    const GameNumber game = getGameNumber();
    taskFinishedLayer_ = MiniGameTaskFinishedLayer::create(stars, game);
    if (!taskFinishedLayer_) return endWithoutDialog(stars);

    for (const char* name : {"home", "camera", "next", "back"}) setVisibleWithNode(findSprite(name), false);
    addChild(taskFinishedLayer_, kResultDialogZ);
    // The finished doll is shown beside the wish only for at least one star, and not for
    // SpaTreatment. The wish can be null, since a screen without a task picture has no task model.
    if (stars > 0 && game != GameNumber::SpaTreatment) {
        DQLayer* wish = taskModelLayer_ ? taskModelLayer_->getTaskModelCloneLayer() : nullptr;
        taskFinishedLayer_->addNowAndTaskLayerToFinishedLayer(getNowFinishedLayer(), wish);
    }
    // Captures the game number by value and not the screen, so the callback does not depend on
    // this object.
    taskFinishedLayer_->setResetButtonCallBack([game] { Loading::gotoScene(game); });
    reportResult(stars);
}

void MiniGameBase::endWithoutDialog(int stars) {
    log("%s: the result dialog cannot be shown; going on to the shop as if it had been closed", getGameName().c_str());
    // Set first, so that showGameEndedDialog does nothing if it is called again before the scene
    // changes.
    hasEndedWithoutDialog_ = true;
    MiniGameTaskFinishedLayer::keepResult(stars, getGameNumber());
    reportResult(stars);
    Loading::gotoScene(GameNumber::Hub);
}

// A screen that maps to a mini game sends gameFinish for any result, and gameWin on top for the
// highest star count. The last event goes out for every screen: 0 stars send "gameFail", 2 stars
// send "game2star".
void MiniGameBase::reportResult(int stars) const {
    const std::string game = getGameName();
    if (MiniGameTaskFinishedLayer::getMiniGameByGameNumber(getGameNumber()) != MiniGame::None) {
        DQUtils::umengEvent1(playEventName("gameFinish"), game);
        if (stars == MiniGameTaskFinishedLayer::kMostStars) DQUtils::umengEvent1(playEventName("gameWin"), game);
    }
    DQUtils::umengEvent1(stars == 0 ? "gameFail" : format("game%istar", stars), game);
}

DQLayer* MiniGameBase::getNowFinishedLayer() {
    Node* doll = sceneJson_ ? sceneJson_->findSubNode("modelAllThingLayer") : nullptr;
    if (!doll) return nullptr;

    // These nodes are hidden just for the photograph and shown again even if it fails. Showing
    // does not look at their earlier state, so the list should hold only nodes that are meant to
    // be visible.
    for (DQSprite* node : finishedPicHiddenNodes_) node->setVisible(false);
    RenderTexture* picture = photograph(doll);
    for (DQSprite* node : finishedPicHiddenNodes_) node->setVisible(true);
    if (!picture) return nullptr;

    DQLayer* layer = DQLayer::create();
    // The dialog centres this layer: were it as wide as the window, a wide window would push the doll aside.
    layer->setContentSize(doll->getContentSize());
    picture->setPosition(GRUtils::getNodeContentCenterPos(doll));
    layer->addChild(picture);
    return layer;
}
