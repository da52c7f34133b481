/*
 * Shows the task picture big at the start and lets it change between that size and a small one in
 * the lower left corner. The state is kept in the picture's user string, and every change goes
 * through autoChangeMiniGameTaskPic, whether it comes from the opening timer, a tap on the picture
 * or a touch elsewhere. The gold and experience frame shows only while the picture is small. In a
 * match the picture is removed during setup, so the methods that look it up have to cope with its
 * absence.
 */
#include "app/Common.h"
#include "app/GRUtils.h"
#include "bridge/DQUtils.h"
#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "framework/DQSprite.h"
#include "layout/DQLayerJson.h"
#include "player/LayoutHelpers.h"
#include "player/PlayerMessageLayer.h"
#include "scenes/common/MiniGameBase.h"
#include "scenes/doll/TaskModelLayer.h"

using namespace engine;

namespace {

constexpr float kShownBigSeconds = 4;
constexpr std::int64_t kPauseBetweenChangesMs = 500;
constexpr float kChangeSeconds = 0.3f;
constexpr float kSettleSeconds = 0.2f;
constexpr float kSmallScale = 0.3f;
/// From the lower left corner of the visible area.
constexpr Vec2 kSmallPlace{20, 90};

/// Shows the captions of the player's language, less the one that the opening pops up.
void showCaptions(DQLayerJson* layout) {
    if (layout->hasSubNode("drawingLabel")) setLabelMessage(layout, "drawingLabel", "taskLayer:titleSmallLabel");

    const bool chinese = GRUtils::isChinese();
    PBase::setVisibleWithNode(layout->findSubNode("drawingLabel_01"), !chinese);
    PBase::setVisibleWithNode(layout->findSubNode("drawingLabel_02"), false);
    PBase::setVisibleWithNode(layout->findSubNode("drawingLabel_03"), !chinese);
    PBase::setVisibleWithNode(layout->findSubNode("drawingLabelC_01"), chinese);
    PBase::setVisibleWithNode(layout->findSubNode("drawingLabelC_02"), false);
}

void spinIn(Node* caption) {
    if (!caption) return;

    // The scale has to be read before it is set to 0, since it is the size to grow back to. After
    // half a second the caption spins in, then pulses; with a scale of 0.8 it swings between 0.8
    // and 0.84.
    const float scale = caption->getScale();
    caption->setScale(0);
    caption->setVisible(true);
    caption->stopAllActions();
    caption->runAction(sequence(after(0.5f, [] { Common::sound.play("Common:popup"); }),
                                spawn(rotateBy(0.5f, 360), backOut(scaleTo(0.5f, scale))), call([caption, scale] {
                                    GRUtils::playAniWithBigSmallScale(caption, 1.05f * scale, scale, 2, -1);
                                })));
}

}  // namespace

void MiniGameBase::initTaskPicture() {
    DQSprite* picture = findSprite(kTaskPicture);
    if (!picture) return;
    if (isMatchMode_) return sceneJson_->removeSubNode(kTaskPicture);

    picture->setEnabled(true, true);
    // Has to happen before the picture first moves: the saved position and scale are what it
    // returns to when it grows big again.
    picture->saveCurrentProperties();
    picture->setUserString(kBigState);
    picture->noClickMoveEffect();
    picture->setOnClick([this](Node* sender, DQTouchEvent* event) { miniGameTaskPicOnClick(sender, event); });
    addTaskModel(picture);
    // The frame stays hidden while the picture is big; autoChangeMiniGameTaskPic shows it once the
    // picture shrinks.
    playerMessageLayer_->setVisibleWithGoldAndExpFrame(false);
    showCaptions(sceneJson_);
    initScreenTouchLayer();
}

TaskModelLayer* MiniGameBase::addTaskModel(DQSprite* picture) {
    taskModelLayer_ = TaskModelLayer::showTaskModel(picture, getGameNumber());
    return taskModelLayer_;
}

void MiniGameBase::initScreenTouchLayer() {
    const DQSprite* picture = findSprite(kTaskPicture);
    if (!picture) return;

    DQLayer* layer = DQLayer::create();
    layer->noClickMoveEffect();
    // Touches pass through to what lies below, so the touch that shrinks the picture can also pick
    // up a tool.
    layer->setTouchSwallowsTouches(false);
    layer->setClickAble(true);
    layer->setCustomizeTouchRect({{}, winSize_}, false);
    layer->setOnWillMoveTo([](Node*, DQTouchEvent*) { return false; });
    layer->setOnTouchAble([this](Node*, DQTouchEvent*) {
        // Looked up again on every touch, because the picture may have been removed since this
        // layer was made.
        if (findSprite(kTaskPicture)) {
            autoChangeMiniGameTaskPic(kSmallState, true);
            hastenStart();
        }
        log("GR : mini game base screen touch layer touch able");
        return true;
    });
    // One step below the picture, so that the picture itself gets its taps first.
    sceneJson_->addChild(layer, picture->getLocalZOrder() - 1);
}

void MiniGameBase::presentTaskPicture(DQSprite* picture) {
    spinIn(sceneJson_->findSubNode(GRUtils::isChinese() ? "drawingLabelC_02" : "drawingLabel_02"));
    // The timer runs on the picture itself. An earlier change stops all its actions and so cancels
    // this one too.
    picture->runAction(after(kShownBigSeconds, [this] { autoChangeMiniGameTaskPic(kSmallState, false); }));
}

void MiniGameBase::miniGameTaskPicOnClick(Node* /*sender*/, DQTouchEvent* /*event*/) {
    autoChangeMiniGameTaskPic("", true);
}

// The state is a condition, not a target in itself: if the picture already has it, nothing
// happens; otherwise the picture flips to its other size. This lets the timer and the touch layer
// ask for small without making a small picture big.
void MiniGameBase::autoChangeMiniGameTaskPic(const std::string& state, bool withSound) {
    // Keeps changes at least 500 ms apart, the length of one full animation (0.3 s plus 0.2 s), so
    // a quick second call does not turn the picture round midway.
    if (!DQUtils::canClick("miniGameTaskPic", kPauseBetweenChangesMs)) return;
    DQSprite* picture = findSprite(kTaskPicture);
    if (!picture || picture->getUserString() == state) return;

    if (withSound) Common::sound.play("Task:005");
    const bool toBig = picture->getUserString() == kSmallState;
    picture->setUserString(toBig ? kBigState : kSmallState);
    playTaskPicChangeAni(picture, toBig ? picture->getSavedPosition() : visibleOrigin_ + kSmallPlace, kChangeSeconds,
                         toBig ? picture->getSavedScale() : kSmallScale, toBig);
    playerMessageLayer_->setVisibleWithGoldAndExpFrame(!toBig);
    setVisibleWithNode(sceneJson_->findSubNode("drawing"), toBig);
}

// Goes slightly past the final scale and settles back. Shrinking to 0.3 passes through 0.27, then
// pulses between 0.3 and 0.33; growing to 1 passes through 1.1 and stays still. A duration of 0
// drops the settling time too, so the node is in place at once.
void MiniGameBase::playTaskPicChangeAni(Node* node, Vec2 target, float duration, float scale, bool toBig) {
    if (!node) return;

    const float overshoot = (toBig ? 1.1f : 0.9f) * scale;
    const auto pulse = [node, scale] { GRUtils::playAniWithBigSmallScale(node, 1.1f * scale, scale, 1.5f, -1); };
    node->stopAllActions();
    node->runAction(sequence(spawn(moveTo(duration, target), sineIn(scaleTo(duration, overshoot))),
                             sineOut(scaleTo(duration == 0 ? 0 : kSettleSeconds, scale)),
                             toBig ? nullptr : call(pulse)));
}
