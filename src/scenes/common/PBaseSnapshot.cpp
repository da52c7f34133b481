/*
 * Photographs the running screen without its controls and offers the photo for sharing, mailing or
 * storing. showSnapshot hides the controls, lays an optional cover and the app's icon over the
 * screen, captures it, takes both off again and opens the dialog. The hidden nodes wait in
 * hiddenForSnapshot_ until the dialog is closed or could not be opened, when onSnapshotClosed
 * shows them again. The dialog's buttons work on the last screenshot that DQUtils holds, so a
 * capture has to come before them.
 */
#include <utility>

#include "app/Common.h"
#include "app/config/CommonTemplate.h"
#include "app/config/Tables.h"
#include "bridge/DQUtils.h"
#include "bridge/Settings.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "layout/DQLayerJson.h"
#include "layout/KVPopupMenu.h"
#include "layout/KVSnapshotLayerJson.h"
#include "player/PlayerMessageLayer.h"
#include "scenes/common/PBase.h"

using namespace engine;

namespace {

constexpr const char* kSnapshotLayout = "game/json/snapshot.json";
constexpr const char* kAlbum = "Silkaro";
constexpr int kStampZ = 9000;
constexpr float kIconMargin = 20;
constexpr std::int64_t kPauseBetweenPhotosMs = 2000;

/// Lays a picture over the screen, for the capture to see.
Sprite* stamp(Node* screen, const char* file, Vec2 anchor, Vec2 position) {
    Sprite* sprite = Sprite::create(file);
    // The caller tests for null, so a picture that cannot be loaded costs the stamp but not the
    // photo.
    if (!sprite) return nullptr;
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(position);
    screen->addChild(sprite, kStampZ);
    return sprite;
}

std::string saveAsJpeg() { return DQUtils::saveLastScreenShot(true, false); }

void sharePhoto() {
    Common::sound.play("Common:002");
    DQUtils::sharePhoto(saveAsJpeg(), "", Settings::kSocialPageId);
}

void mailPhoto() {
    DQUtils::umengEvent0("email");
    Common::sound.play("Common:002");
    std::string mail = CommonTemplate::valueOf(CommonTemplate::kShareMail);
    // The link goes in by plain replacement and not through a format call, so other percent signs
    // in the text stay as they are.
    DQUtils::replaceAll(mail, "%s", CommonTemplate::valueOf(CommonTemplate::kLongStoreLink));
    DQUtils::callaction_void(ActionCode::kSendMail, mail + saveAsJpeg());
}

}  // namespace

void PBase::saveToAlbum(const std::function<void()>& capture) {
    // Counted under a key of its own, so the tap that opened the snapshot does not hold up saving
    // it.
    if (!DQUtils::canClick("photos", kPauseBetweenPhotosMs)) return;
    DQUtils::umengEvent0("SaveToPhotos");
    Common::sound.play("Common:002");
    // This has to run before the save, which takes whatever screenshot is the last. Without a
    // function, the photo already taken is stored.
    if (capture) capture();
    DQUtils::saveLastScreenShotToSystemAlbum(kAlbum, true, false);
}

void PBase::cameraButtonOnClick() {
    if (DQUtils::canClick("camera", kPauseBetweenPhotosMs)) showSnapshot(nullptr);
}

void PBase::showSnapshot(const char* picture) {
    onSnapshotBefore();
    Common::sound.play("Common:003");

    Sprite* cover = picture ? stamp(this, picture, {0, 0}, visibleOrigin_) : nullptr;
    // Fitted by width: a picture 640 wide on a visible width of 1280 is scaled by 2, and its
    // height follows from its own proportions.
    if (cover) cover->setScale(visibleSize_.width / cover->getContentSize().width);
    Sprite* icon =
        stamp(this, "appIcon.png", {1, 0}, {visibleRect_.maxX() - kIconMargin, visibleOrigin_.y + kIconMargin});
    // The icon is anchored at its lower right corner, so scaling leaves both margins at
    // kIconMargin.
    if (icon) icon->setScale(TO_SCALE_HEIGHT);
    Texture* photo = DQUtils::captureScreen(this, true);
    removeNode(icon);
    removeNode(cover);
    // Only the cover's texture is given up. The icon is the same file for every photo and may stay
    // cached.
    if (cover) TextureCache::instance().forgetTexture(picture);

    KVSnapshotLayerJson* dialog = KVSnapshotLayerJson::snapShow(kSnapshotLayout, photo);
    // Without a dialog to close, nothing else would bring the controls back.
    if (!dialog) return onSnapshotClosed();
    dialog->setOnButtonClick([this](Node* sender, DQTouchEvent* event) { onSnapshotClick(sender, event); });
    dialog->setButtonLabelString("text1", MessageTemplate::text("snapshot:share"));
    dialog->setButtonLabelString("text2", MessageTemplate::text("snapshot:email"));
    dialog->setButtonLabelString("text3", MessageTemplate::text("snapshot:photos"));
    onSnapshotAfter();
}

void PBase::hideForSnapshot(Node* node) {
    // Only what is visible now goes on the list. A node that the game had hidden itself is
    // therefore not shown by mistake when the dialog closes.
    if (!node || !DQUtils::isVisibleInParent(node)) return;
    node->setVisible(false);
    hiddenForSnapshot_.emplace_back(node);
}

void PBase::onSnapshotBefore() {
    hideForSnapshot(popupMenu_);
    // Corner buttons go with their layer, so the game can still show or hide them while the dialog is open.
    hideForSnapshot(topUILayer_);
    hideForSnapshot(playerMessageLayer_);
    if (!sceneJson_) return;
    // A layout need not have all of these, since hideForSnapshot passes over null.
    for (const char* name : {"home", "camera", "back", "next", "drawingBig"})
        hideForSnapshot(sceneJson_->findSubNode(name));
}

void PBase::onSnapshotClosed() {
    // The list is emptied before the loop starts, so a second call finds nothing to show.
    for (Node* node : std::exchange(hiddenForSnapshot_, {})) node->setVisible(true);
}

void PBase::onSnapshotClick(Node* sender, DQTouchEvent* /*event*/) {
    const std::string& name = sender->getName();
    if (name == "button1") {
        sharePhoto();
    } else if (name == "button2") {
        mailPhoto();
    } else if (name == "button3") {
        saveToAlbum();
    } else if (name == "close") {
        Common::sound.play("Common:004");
        // The other three buttons leave the controls hidden.
        onSnapshotClosed();
    }
}
