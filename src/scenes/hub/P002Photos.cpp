// The wedding photo, and the wall on which the last four hang.

#include "app/Common.h"
#include "app/GRUtils.h"
#include "bridge/DQUtils.h"
#include "bridge/Settings.h"
#include "engine/action/Actions.h"
#include "engine/core/Text.h"
#include "framework/DQSprite.h"
#include "layout/DQLayerJson.h"
#include "player/GameDialog.h"
#include "player/LayoutHelpers.h"
#include "player/PlayerData.h"
#include "scenes/doll/ModelLayer.h"
#include "scenes/hub/P002.h"

using namespace engine;

namespace {

constexpr int kBackgrounds = 15;
/// A photo is shown at this share of its placeholder's scale.
constexpr float kPhotoScale = 0.28f;
constexpr float kHangDelay = 1;
constexpr float kHangSeconds = 0.3f;

std::string frameName(int number) { return format("photoSprite%03i", number); }

// A layout without that sprite is left as it is.
void showPicture(DQLayerJson* layout, const char* name, const std::string& file) {
    if (DQSprite* sprite = layout->getSubSprite(name)) sprite->loadSpriteTexture(file);
}

}  // namespace

DQSprite* P002::getModelPhotoSprite() {
    // The studio is never added to the scene. It is filled with the groom, a backdrop and the
    // bride, and then captured into a texture.
    DQLayerJson* studio = DQLayerJson::create("game/json/photoShow.json");
    DQLayer* view = studio ? studio->getSubLayer("photoLayer") : nullptr;
    if (!view) return nullptr;

    PlayerData* player = PlayerData::getInstance();
    showPicture(studio, "manModel", format("game/Photo/%03i.png", player->getPhotoManModelNo()));
    // Adding 1 turns a draw of 0 into "bg001.png".
    showPicture(studio, "photoBg", format("game/Photo/bg%03i.png", 1 + DQUtils::randomInt(kBackgrounds)));
    if (ModelLayer* bride = ModelLayer::create(ModelStyle::Whole, true, ModelLayer::kCustomer))
        bride->standInFor(studio->getSubNode("womanModel"));

    Texture* film = DQUtils::captureScreen(view, {{}, view->getContentSize()}, false);
    DQSprite* photo = film ? DQSprite::createWithTexture(film) : nullptr;
    // The tag is the photo's number. It picks the frame on the wall and tells which older photo
    // has to make room.
    if (photo) photo->setTag(player->getSavedPhotoNo());
    return photo;
}

void P002::placePhoto(DQSprite* photo, Node* placeholder) {
    // The name comes from the tag, so the tag must be set before this call. Tag 3 gives
    // "photo003".
    photo->setName(format("photo%03i", photo->getTag()));
    // A placeholder at scale 0.5 gives a photo at 0.5 * 0.28 = 0.14.
    photo->setScale(placeholder->getScale() * kPhotoScale);
    photo->setRotation(placeholder->getRotation());
    photo->setPosition(placeholder->getPosition());
    // The photo becomes a sibling of its placeholder, so the copied position and rotation mean the
    // same for both.
    placeholder->getParent()->addChild(photo, placeholder->getLocalZOrder());
}

void P002::initPhotoLayer(bool adding, DQSprite* photo) {
    if (adding) {
        // A new photo takes over the number of an older one, which leaves the wall first so that
        // two never share a frame. When adding is true, photo must not be null.
        removeOldPhotoSprite(photo->getTag());
        // hangPhoto() sets the final scale, so it has to run before getScale() is read. The
        // animation then starts at 0 and grows back to that value.
        if (hangPhoto(photo)) showPhotoSpriteAni(photo, kHangDelay, photo->getScale());
        return;
    }
    for (int number = 1; number <= PlayerData::kPhotoSlots; ++number) {
        // The frame is just a marker for place, scale and rotation, so it is hidden whether or not
        // a photo hangs there.
        setNodeVisible(sceneJson_, frameName(number), false);
        if (DQSprite* kept = getModelPhotoShow(number)) {
            // hangPhoto() finds the frame by this tag, so it is set first.
            kept->setTag(number);
            hangPhoto(kept);
        }
    }
}

DQSprite* P002::getModelPhotoShow(int number) { return PlayerData::getInstance()->getPhotoSprite(number); }

bool P002::hangPhoto(DQSprite* photo) {
    Node* frame = sceneJson_->getSubNode(frameName(photo->getTag()));
    // Without a frame the photo is neither shown nor listed, and the caller skips the animation.
    if (!frame) return false;
    placePhoto(photo, frame);
    // The list keeps a reference to the photo, through which removeOldPhotoSprite() can find it
    // again by its number.
    wallPhotos_.emplace_back(photo);
    setWallPhotoEvent(photo);
    return true;
}

void P002::showPhotoSpriteAni(DQSprite* photo, float delay, float scale) {
    const auto sparkle = [photo] {
        Common::sound.play("Postcard:001");
        GRUtils::playPartilce("particles/changehair.plist", photo->getParent(), photo->getPosition(), kOverlayZ);
    };
    photo->stopAllActions();
    photo->setScale(0);
    photo->setVisible(true);
    // The parameter named delay hides the engine's function, hence the qualified name. The
    // sparkles wait until the photo has reached its full size.
    photo->runAction(sequence(engine::delay(delay), backOut(scaleTo(kHangSeconds, scale)), call(sparkle)));
}

void P002::removeOldPhotoSprite(int number) {
    std::erase_if(wallPhotos_, [number](const Ref<DQSprite>& photo) {
        if (photo->getTag() != number) return false;
        // The photo is detached while the list still holds its reference, and the entry is erased
        // after that.
        photo->removeFromParent();
        return true;
    });
}

void P002::setWallPhotoEvent(DQSprite* photo) {
    setOnQuietClick(photo, [this](Node* sender, DQTouchEvent* event) { wallPhotoOnClick(sender, event); });
}

void P002::wallPhotoOnClick(Node* sender, DQTouchEvent* /*event*/) {
    Common::sound.play("Postcard:004");
    GameDialog* dialog = GameDialog::create("game/json/postcardShow.json");
    Node* placeholder = dialog ? dialog->getLayout()->getSubNode("photoLayer") : nullptr;
    // A dialog without a place for the photo is dropped before it is added to the scene.
    if (!placeholder) return;
    addChild(dialog, kOverlayZ);

    const int number = sender->getTag();
    // The dialog gets a copy, so the original stays on the wall. The cast holds because
    // setWallPhotoEvent() attaches this handler to a DQSprite.
    DQSprite* copy = static_cast<DQSprite*>(sender)->clone(false, true);
    // placePhoto() names the copy after this tag.
    copy->setTag(number);
    placePhoto(copy, placeholder);

    DQLayerJson* layout = dialog->getLayout();
    setLabelMessage(layout, "shareLable", "snapshot:share");
    setLabelMessage(layout, "equipmentLable", "snapshot:album");
    setNodeOnClick(layout, "openedButton", [dialog] {
        Common::sound.play("Common:004");
        dialog->close();
    });
    // The number is captured by value, so the button does not depend on the photo that was tapped.
    // Number 3 shares "photoShow003.png" from the temporary folder.
    setNodeOnClick(layout, "button01", [number] {
        DQUtils::sharePhoto(DQUtils::getTemporaryFolderPath() + format("photoShow%03i.png", number), "",
                            Settings::kSocialPageId);
        Common::sound.play("Common:002");
    });
    // The capture is handed over as a callback, so saveToAlbum() decides when it runs.
    setNodeOnClick(layout, "button02", [copy] {
        saveToAlbum([copy] { DQUtils::captureScreen(copy, {{}, copy->getContentScaleSize()}, true); });
    });
    dialog->show(KVModalDialogAnimationType::Grow);
}
