// The player's own designs: their miniatures, the way to the designer and back, and deleting one.

#include "app/Common.h"
#include "app/GRUtils.h"
#include "app/Loading.h"
#include "bridge/DQUtils.h"
#include "framework/DQSprite.h"
#include "layout/DQLayerJson.h"
#include "player/PlayerData.h"
#include "player/ShowIsSureDialogLayer.h"
#include "scenes/common/DressDesign.h"
#include "scenes/common/SceneFlags.h"
#include "scenes/doll/ModelLayer.h"
#include "scenes/dressup/P007.h"

using namespace engine;

namespace {

constexpr const char* kDesignerSign = "game/p007_dressup/diy/dressthum/001.png";
constexpr float kMiniatureScale = 0.4f;
constexpr int kRemoveThrottleMs = 1000;
// What she falls back to when the design she is wearing gets deleted.
constexpr int kFirstGown = 0;

constexpr float kFanfareDelay = 0.5f;
constexpr Vec2 kFanfareOffset{-20, 0};
constexpr int kFanfareLift = 10;

}  // namespace

// Item 0 is the designer's sign and the designs follow in stored order, so with two designs the
// strip holds items 0, 1 and 2, and design 2 is item 2. A single layout serves for sewing all the
// miniatures.
SelectUILayer::Sprites P007::getDIYDressThumVector() {
    DQLayerJson* layout = DQLayerJson::create(DressDesign::kLayout);
    // Every item must be there, even without its picture, or the later ones would take the wrong numbers.
    const auto itemOf = [](const char* picture) {
        DQSprite* sprite = DQSprite::create(picture);
        return sprite ? sprite : DQSprite::create();
    };

    SelectUILayer::Sprites items{itemOf(kDesignerSign)};
    for (const PlayerData::Design& design : PlayerData::getInstance()->getAllDIYDressIntVector()) {
        DQSprite* miniature = itemOf(DressDesign::kFormPicture);
        miniature->setScale(kMiniatureScale);
        addDIYDressToDressBg(layout, miniature, design);
        items.emplace_back(miniature);
    }
    return items;
}

void P007::addDIYDressToDressBg(DQLayerJson* layout, DQSprite* background, const std::vector<int>& design) {
    DressDesign::sewOn(background, design, layout);
}

// ---- To the designer and back ----

void P007::showIsGotoDIYSceneDialog() {
    auto* dialog = ShowIsSureDialogLayer::ask(this, "gotoDIY:message", "gotoDIY:ok", "gotoDIY:cancel");
    // No dialog, no callback: she simply stays in this scene.
    if (!dialog) return;
    dialog->setOkButtonClickCallBack([this] {
        // All of this waits for the OK button, so cancelling neither raises the flag nor saves the
        // doll.
        g_isFromDressSceneToDIY = true;
        modelLayer_->savedModelState(isMatchMode_);
        Loading::gotoScene(GameNumber::Designer);
    });
}

void P007::savedDIYDressEnter() {
    bottomIndex_ = kDesigns;
    // Lowered at once, so that the next start opens the room in the ordinary way.
    g_isSavedDIYDress = false;
    playDressupBottomBarEnterOrExitAni(true);
    createSelectUILayer(bottomIndex_);
    returnDollToRest();
    // `createSelectUILayer` leaves the pointer null when no carousel could be made.
    if (selectUILayer_) selectUILayer_->showTheLastThum();

    runActionDelay(kFanfareDelay, [this] {
        Common::sound.play("Dressup:004");
        // The particles join the bar's parent instead of the bar, so they take the bar's position
        // plus the offset, and a z-order 10 higher to be drawn over it.
        if (const Node* bar = sceneJson_->getSubNode("bottomBar"))
            GRUtils::playPartilce("particles/diyicon.plist", bar->getParent(), bar->getPosition() + kFanfareOffset,
                                  bar->getLocalZOrder() + kFanfareLift);
    });
}

// ---- Deleting ----

void P007::selectUILayerAniStopedCallBack(int item) {
    // Called when the strip comes to rest. Item 0 is the designer's sign and cannot be deleted, so
    // it hides the button.
    if (item > 0) {
        showDIYRemoveButton(item);
    } else {
        hideDIYRemoveButton();
    }
}

void P007::showDIYRemoveButton(int item) {
    // Looked up again whenever another category has cleared the pointer.
    if (!diyRemoveButton_) diyRemoveButton_ = sceneJson_->getSubSprite("DIYRemoveButton");
    if (!diyRemoveButton_) return;

    diyRemoveButton_->setOnClick(std::bind_front(&P007::DIYRemoveButtonOnClick, this));
    diyRemoveButton_->setVisible(true);
    // Each stop aims the button at the item now shown. While the strip rolls on, the index still
    // names the previous one.
    diyRemoveIndex_ = item;
}

void P007::hideDIYRemoveButton() {
    setVisibleWithNode(diyRemoveButton_, false);
    // Without an index, a click that still gets through deletes nothing.
    diyRemoveIndex_ = kNoDesign;
}

void P007::removeDIYRemoveButton() {
    // Hidden first, while the pointer still leads to the button.
    hideDIYRemoveButton();
    diyRemoveButton_ = nullptr;
}

void P007::DIYRemoveButtonOnClick(Node* /*sender*/, DQTouchEvent* /*event*/) {
    if (!DQUtils::canClick("diyRemoveButton", kRemoveThrottleMs) || diyRemoveIndex_ == kNoDesign) return;
    // The button stays while the strip rolls on, and must not delete a design that has gone out of sight.
    if (!selectUILayer_->isItemOnShow(diyRemoveIndex_)) return;

    // Copied before the removal, which could make the strip settle anew and let the stop callback
    // overwrite the member.
    const int removed = diyRemoveIndex_;
    selectUILayer_->removeShowItem(removed);
    const int worn = modelLayer_->getModelDressNoByDressStyle(ModelDressStyle::kDesignedDress);
    // Deleting closes the gap in the numbering. If design 2 goes, a doll wearing 2 changes to the
    // first gown, one wearing 3 now wears number 2, and one wearing 1 is left alone. In the second
    // case the design is the same and just its number drops.
    if (worn == removed) {
        modelLayer_->changeModelDress(kFirstGown, true, false);
    } else if (worn > removed) {
        modelLayer_->setModelSavedDressNo(ModelDressStyle::kDesignedDress, worn - 1);
    }
}
