// The side bar: its tabs, each category's carousel, and putting an item on the doll.

#include <algorithm>

#include "app/Common.h"
#include "app/GRUtils.h"
#include "bridge/DQUtils.h"
#include "engine/core/Text.h"
#include "framework/DQSprite.h"
#include "layout/DQLayerJson.h"
#include "player/UnlockUtils.h"
#include "scenes/common/SideBar.h"
#include "scenes/doll/ModelLayer.h"
#include "scenes/dressup/P007.h"

using namespace engine;

namespace {

// Taps that follow within this time are ignored, so items cannot be changed faster than once a
// second.
constexpr int kItemThrottleMs = 1000;
constexpr float kLeadingSpace = 100;
/// Gown thumbnails have wide, clear margins.
constexpr float kGownSpace = -400;

/// How a category is shown and worn.
struct Shelf {
    // Where the doll keeps the number of the item worn from this category.
    ModelDressStyle::Slot slot{};
    int rows = 1;
    float itemSpace = 0;
    bool hasMats = false;
    /// Off where an item is too small or thin to be hit exactly.
    bool checksAlpha = true;
    /// Off where item 0 is nothing to wear.
    bool lightsFirstItem = false;
    // Null in `kNoShelf` alone. `selectItemOnClick` passes it on without a check, so a new shelf
    // must name one.
    const char* emitter = nullptr;
    // Null where a single emitter is enough; gowns and designs play two.
    const char* secondEmitter = nullptr;
};

// Shoes, tiaras and gloves differ in slot and emitter alone: all have two rows, mats, and no exact
// hit test.
constexpr Shelf smallThings(ModelDressStyle::Slot slot, const char* emitter) {
    return {.slot = slot, .rows = 2, .hasMats = true, .checksAlpha = false, .emitter = emitter};
}

// Indexed by `Category`, so the order must match the enum and `Bottom_Keys`: index 3 is the veils
// in all three. Tiaras and veils share an emitter.
constexpr Shelf kShelves[P007::kCategoryCount] = {
    {.slot = ModelDressStyle::kDress,
     .itemSpace = kGownSpace,
     .lightsFirstItem = true,
     .emitter = "changeDressParticle01",
     .secondEmitter = "changeDressParticle02"},
    smallThings(ModelDressStyle::kShoe, "changeShoeParticle"),
    smallThings(ModelDressStyle::kTiara, "changeMantillaParticle"),
    {.slot = ModelDressStyle::kVeil, .hasMats = true, .lightsFirstItem = true, .emitter = "changeMantillaParticle"},
    smallThings(ModelDressStyle::kGlove, "changeMittenParticle"),
    {.slot = ModelDressStyle::kDesignedDress,
     .emitter = "changeDressParticle01",
     .secondEmitter = "changeDressParticle02"},
};
// Its defaults answer for an unknown key: one row, no extra space, no mats, and the alpha check
// on.
constexpr Shelf kNoShelf;

/// `kCategoryCount` for a text that is no category's key.
int categoryOf(const std::string& key) {
    // Compares the text, not the pointers. "tiaraButtom" is found at 2; an unknown key gives the
    // end of the array, whose distance from the start is 6, the category count.
    return static_cast<int>(std::ranges::find(P007::Bottom_Keys, key) - P007::Bottom_Keys.begin());
}

bool isCategory(const std::string& key) { return categoryOf(key) < P007::kCategoryCount; }

// The check has to come first, because an unknown key's index lies one past the end of `kShelves`.
const Shelf& shelfOf(const std::string& key) { return isCategory(key) ? kShelves[categoryOf(key)] : kNoShelf; }

}  // namespace

std::string P007::getThumPath(const std::string& key) {
    return isCategory(key) ? Bottom_Thum_Path[categoryOf(key)] : "";
}

float P007::getDressItemSpace(const std::string& key) { return shelfOf(key).itemSpace; }

int P007::getSelectUILayerHorizontalCount(const std::string& key) { return shelfOf(key).rows; }

bool P007::getIsShowItemBgSprite(const std::string& key) { return shelfOf(key).hasMats; }

bool P007::getIsCheckAlphaOnClick(const std::string& key) { return shelfOf(key).checksAlpha; }

int P007::getSelectIntByBottomName(const std::string& key) const {
    // `kNoShelf` cannot stand in here: its zeroed slot would read as a real one and return what
    // she wears there.
    return isCategory(key) ? modelLayer_->getModelDressNoByDressStyle(shelfOf(key).slot) : -1;
}

// ---- The bar ----

void P007::playDressupBottomBarEnterOrExitAni(bool enter) {
    SideBar::enterOrExit(*this, sceneJson_->getSubSprite("bottomBar"), enter);
}

void P007::dressupBottomOnClick(Node* tab, DQTouchEvent* /*event*/) {
    // A false result keeps the carousel that is already open.
    if (SideBar::switchTab(tab, bottomIndex_)) createSelectUILayer(bottomIndex_);
}

void P007::showSelectBottomState(int category) {
    SideBar::showTab(sceneJson_->getSubNode("bottomScrollLayer"), category);
}

void P007::createShowOrHideSelectUILayerButton() {
    SideBar::resetHandle(sceneJson_->getSubSprite("closeButton"),
                         std::bind_front(&P007::showOrHideSelectUILayerButtonOnClick, this));
}

void P007::showOrHideSelectUILayerButtonOnClick(Node* /*sender*/, DQTouchEvent* /*event*/) {
    // One direction drives both calls below, so the bar and the doll move together and cannot get
    // out of step.
    const SideBar::Slide way = SideBar::flipHandle(sceneJson_->getSubSprite("closeButton"), "Common:002");
    SideBar::slide(sceneJson_->getSubSprite("bottomBar"), way);
    SideBar::makeRoom(modelLayer_->getBodySprite(), way);
}

// ---- The carousel ----

void P007::createSelectUILayer(int category) {
    // The old carousel goes before the new one is built in the same window.
    SideBar::removeCarousel(selectUILayer_);
    DQLayer* window = sceneJson_->getSubLayer("dressShowLayer");
    selectUILayer_ = createCarousel(category, window);
    // Everything below works on the new carousel, so without one the tab and the handle are left
    // as they were.
    if (!selectUILayer_) return;

    // `selectItemOnClick` reads this key back from the carousel to learn which category was
    // tapped.
    const std::string key = Bottom_Keys[category];
    SideBar::mountCarousel(selectUILayer_, window, key, std::bind_front(&P007::selectItemOnClick, this), kLeadingSpace);
    selectUILayer_->setIsShowItemBgSprite(getIsShowItemBgSprite(key), true);
    selectUILayer_->setIsCheckAlphaOnClick(getIsCheckAlphaOnClick(key));
    // Works through `selectUILayer_`, so it must come after the assignment above. It marks what
    // she already wears.
    addSelectLight(key, getSelectIntByBottomName(key));
    showSelectBottomState(category);
    SideBar::sweepOnce(selectUILayer_, s_isFirstShowBottom[category]);
    createShowOrHideSelectUILayerButton();
}

SelectUILayer* P007::createCarousel(int category, DQLayer* window) {
    const std::string key = Bottom_Keys[category];
    if (category != kDesigns) {
        // The delete button belongs to the designs, so other categories hide it and drop the
        // pointer.
        removeDIYRemoveButton();
        return SelectUILayer::create(window, key, getThumPath(key), UIStyle::Horizontal, getDressItemSpace(key),
                                     getLockTypes(category), getSelectUILayerHorizontalCount(key));
    }
    // A new carousel starts at item 0, which cannot be deleted.
    hideDIYRemoveButton();
    // Designs come as ready-made sprites instead of a picture folder, in one row and without lock
    // types.
    SelectUILayer* carousel =
        SelectUILayer::create(window, key, getDIYDressThumVector(), UIStyle::Horizontal, 0, {}, 1);
    if (carousel) carousel->setOnScrollAniStopedCallBack(std::bind_front(&P007::selectUILayerAniStopedCallBack, this));
    return carousel;
}

void P007::addSelectLight(const std::string& key, int item) {
    if (!isCategory(key)) return;

    // In shoes, tiaras and gloves item 0 means wearing nothing, and in designs it is the
    // designer's sign, so the light goes out. Gown 0 and veil 0 are lit like the others.
    if (item == 0 && !shelfOf(key).lightsFirstItem) {
        selectUILayer_->removeSelectedStateLight();
    } else {
        selectUILayer_->addSelectedStateLight(item);
    }
}

void P007::selectItemOnClick(int item) {
    if (!DQUtils::canClick("itemOnClick", kItemThrottleMs)) return;
    const std::string key = selectUILayer_->getUserString();
    // Tool keys count from 1, so item 2 of the shoes is checked as "shoeButtom003". A locked item
    // stops here, before the doll is touched.
    if (!UnlockUtils::isCanUseThisTool(key + format("%03i", item + 1))) return;
    // False when the item came off, or when the designer's sign merely opened its dialog. Neither
    // gets particles, sound or a light.
    if (!putOn(categoryOf(key), item)) return selectUILayer_->removeSelectedStateLight();

    const Shelf& shelf = shelfOf(key);
    celebrateAt(shelf.emitter);
    if (shelf.secondEmitter) GRUtils::playParticleWithScene(sceneJson_, shelf.secondEmitter);
    Common::sound.play("Dressup:004");
    addSelectLight(key, item);
}

// The doll's own answer is passed on, and decides whether the caller celebrates.
bool P007::putOn(int category, int item) {
    switch (category) {
        case kDresses: return modelLayer_->changeModelDress(item, true, false);
        case kShoes: return modelLayer_->changeModelShoe(item, true, false);
        case kTiaras: return modelLayer_->changeModelTiara(item, true);
        case kVeils: return modelLayer_->changeModelVeil(item, true);
        case kGloves: return modelLayer_->changeModelGlove(item, true);
        case kDesigns:
            // Designs are numbered from 1, so the item goes to the doll unchanged. Item 0 leaves
            // her dress as it is and asks about going to the designer.
            if (item > 0) return modelLayer_->changeModelDIYDress(item, true);
            showIsGotoDIYSceneDialog();
            return false;
        default: return false;
    }
}
