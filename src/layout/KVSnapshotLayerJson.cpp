/*
 * Puts a texture into the frame of a JSON layout and shows it as a modal dialog driven by the
 * layout's own animations. `init` checks the parts, shapes the frame around the picture and fits
 * it to the screen before it hands the layout to the base class. Showing runs the flash, then the
 * mask together with the show animation; closing runs the close animation and then removes the
 * dialog. `playOnce` links these steps, so each one starts when the animation before it has ended.
 */
#include "layout/KVSnapshotLayerJson.h"

#include "bridge/DQUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "framework/DQSprite.h"
#include "layout/DQActionTimeline.h"
#include "layout/DQLayerJson.h"
#include "layout/KVToolbar.h"

using namespace engine;

namespace {

constexpr const char* kFlashAnimation = "aniFlash";
constexpr const char* kShowAnimation = "aniShow";
constexpr const char* kCloseAnimation = "aniClose";
constexpr std::uint8_t kPressedOpacity = 128;
constexpr float kRemoveDelay = 0.1f;

// Multiplies instead of setting, so a scale given by the layout is kept.
void multiplyScale(Node& node, float x, float y) { node.setScale(node.getScaleX() * x, node.getScaleY() * y); }

// `framePicture` divides by these sizes, so an empty picture or place has to be turned down first.
bool hasArea(const Node* node) { return node && node->getContentSize().width > 0 && node->getContentSize().height > 0; }

/// Only one axis is looked at: a frame that is too wide is fitted by its width alone.
float scaleToFit(Size frame, Size room) {
    // A frame of 800 by 500 in a room of 640 by 480 gives 0.8, which brings the height to 400. A
    // frame that fits gives 1, so nothing is enlarged.
    if (frame.width > room.width) return room.width / frame.width;
    return frame.height > room.height ? room.height / frame.height : 1;
}

}  // namespace

KVSnapshotLayerJson* KVSnapshotLayerJson::snapShow(const std::string& layoutFile, Texture* texture, Node* parent,
                                                   int z) {
    if (!parent) parent = Director::instance().getRunningScene();
    auto* dialog = parent ? makeAndInit<KVSnapshotLayerJson>(layoutFile, texture) : nullptr;
    if (!dialog) return nullptr;

    parent->addChild(dialog, z);
    dialog->show(KVModalDialogAnimationType::Grow);
    return dialog;
}

KVSnapshotLayerJson* KVSnapshotLayerJson::snapShow(const std::string& layoutFile, const std::string& picturePath,
                                                   Node* parent, int z) {
    // If no texture comes back, `init` refuses it and the result is null.
    return snapShow(layoutFile, DQUtils::captureScreenFromFile(picturePath), parent, z);
}

bool KVSnapshotLayerJson::init(const std::string& layoutFile, Texture* texture) {
    layout_ = DQLayerJson::create(layoutFile);
    if (!layout_ || !texture) return false;
    DQLayer* place = layout_->getSubLayer("pic");
    DQLayer* frame = layout_->getSubLayer("mainLayer");
    const DQSprite* background = layout_->getSubSprite("bg");
    picture_ = DQSprite::createWithTexture(texture);
    // Everything required is checked here, before the layout is changed.
    if (!hasArea(place) || !hasArea(picture_) || !frame || !background) return false;

    layout_->setAnchorPoint(kAnchorMiddle);
    layout_->setIgnoresAnchor(false);
    layout_->setPosition(Director::instance().getWindowSize().middle());

    framePicture(*place, *frame);
    // Measured after `framePicture`, because the background is stretched along with the frame. One
    // factor for both axes then keeps the picture's shape.
    const float fit = scaleToFit(background->getContentRectInWorld().size, Director::instance().getVisibleSize());
    multiplyScale(*frame, fit, fit);

    if (auto* closeButton = layout_->findSubNode<DQSprite>("close")) {
        // Lets the callback recognise the node when `doEventClosed` passes it on.
        closeButton->setTag(KVToolbar::kCloseButtonTag);
        closeButton->setOnClick([this](Node*, DQTouchEvent*) { close(kAsShown); });
    }
    return KVModalDialog::init(layout_, true);
}

/// Stretches the picture over its place, then the frame along one axis until the picture has its own shape again.
void KVSnapshotLayerJson::framePicture(DQLayer& place, DQLayer& frame) {
    const Size room = place.getContentSize();
    const Vec2 stretch{room.width / picture_->getContentSize().width, room.height / picture_->getContentSize().height};
    picture_->setAnchorPoint({0, 0});
    picture_->setBlendFunc(kBlendReplace);
    picture_->setOpacityModifiesColor(true);
    picture_->setScale(stretch.x, stretch.y);
    place.getProtectedNode()->removeAllChildren();
    place.addChild(picture_);

    // Read before the frame is stretched, because the controls are corrected by the ratio of the
    // old scale to the new.
    const Vec2 before{frame.getScaleX(), frame.getScaleY()};
    if (room.width > room.height) {
        // A picture of 800 by 400 in a place of 400 by 300 is stretched by 0.5 and 0.75. The
        // frame's x scale becomes 1.5, and the picture appears as 600 by 300, again twice as wide
        // as high.
        frame.setScaleX(stretch.y / stretch.x);
    } else {
        frame.setScaleY(stretch.x / stretch.y);
    }

    std::vector<Node*> controls = buttons();
    if (auto* closeButton = layout_->findSubNode<DQSprite>("close")) controls.push_back(closeButton);
    // Undoes the frame's stretch for the buttons, which would look distorted otherwise: at a frame
    // scale of 1.5 their width is multiplied by 1 / 1.5. The later fit to the screen still shrinks
    // them.
    for (Node* control : controls) multiplyScale(*control, before.x / frame.getScaleX(), before.y / frame.getScaleY());
}

std::vector<Node*> KVSnapshotLayerJson::buttons() const {
    std::vector<Node*> found;
    for (int i = 0; i < layout_->getSubNodeCount(); ++i) {
        if (DQUtils::startWith(layout_->getSubKeyByIndex(i), "button")) found.push_back(layout_->getSubNodeByIndex(i));
    }
    return found;
}

void KVSnapshotLayerJson::setOnButtonClick(const TouchCallback& callback) {
    // Kept for `doEventClosed` as well, which reports the closing through the same callback.
    onButtonClick_ = callback;
    for (Node* node : buttons()) {
        DQBase* button = convertToDQBase(node);
        if (!button) continue;

        // The first child is the caption, and a tap on it counts.
        if (node->getChildCount() > 0) {
            const Rect own{{}, node->getContentSize()};
            // Both rectangles are in the button's own coordinates. A caption reaching from -30 to
            // -10 under a button 100 high gives a touch area from -30 to 100.
            button->setCustomizeTouchRect(own.unitedWith(node->getChildren().front()->getBoundingBox()), true);
        }
        button->setEffectOpacity(kPressedOpacity);
        button->setOnClick(callback);
    }
}

void KVSnapshotLayerJson::setButtonLabelString(const std::string& name, const std::string& text) {
    if (auto* label = layout_->findSubNode<Label>(name)) label->setString(text);
}

// The type is ignored, since the movement comes from the layout. `onDialogShown` waits for the end
// of the show animation.
void KVSnapshotLayerJson::doShowAnimation(int /*type*/) {
    layout_->setVisible(true);
    playOnce(kFlashAnimation, [this] {
        setMaskDuration(layout_->getAnimationDuration(kShowAnimation));
        // The base version is named because the override in this class is empty. The duration is
        // set first, so that the mask takes as long as the show animation.
        KVModalDialog::doShowMaskLayer();
        playOnce(kShowAnimation, [this] { onDialogShown(); });
    });
}

void KVSnapshotLayerJson::doHideMaskLayer() {
    // The mask fades for as long as the close animation runs, so the duration has to be set before
    // the base starts the fade.
    setMaskDuration(layout_->getAnimationDuration(kCloseAnimation));
    KVModalDialog::doHideMaskLayer();
}

void KVSnapshotLayerJson::doEventClosed() {
    KVModalDialog::doEventClosed();
    auto* closeButton = layout_->findSubNode<DQSprite>("close");
    // The local copy stays valid if the callback replaces the stored one or destroys the dialog.
    // The event is null here, so a callback must not rely on it.
    if (const TouchCallback callback = onButtonClick_; callback && closeButton) callback(closeButton, nullptr);
}

void KVSnapshotLayerJson::doCloseAnimation(int /*type*/) {
    // The short delay keeps the removal out of the timeline's own last-frame callback.
    playOnce(kCloseAnimation, [this] { runActionDelayRemoveSelf(kRemoveDelay); });
}

/// Without the animation `then` runs at once; otherwise the dialog would stay for ever, swallowing every touch.
void KVSnapshotLayerJson::playOnce(const char* animation, const std::function<void()>& then) {
    DQActionTimeline* timeline = layout_->playAnimation(animation, true, false);
    // A timeline that is not playing would never reach its last frame, so it is treated like a
    // missing one.
    if (timeline && timeline->isPlaying()) {
        timeline->setLastFrameCallback(then);
    } else {
        then();
    }
}
