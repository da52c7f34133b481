// Building the carousel, and placing its strip.

#include "player/SelectUILayer.h"

#include <algorithm>

#include "app/GRUtils.h"
#include "engine/action/Actions.h"
#include "engine/core/Text.h"
#include "engine/scene/Director.h"
#include "framework/DQHScrollLayer.h"
#include "framework/DQSprite.h"
#include "player/PlayerData.h"
#include "player/UnlockUtils.h"

using namespace engine;

namespace {

constexpr int kMaxPictures = 40;
constexpr float kItemExtent = 200;
constexpr int kStripZ = 10;
constexpr std::uint8_t kPressedOpacity = 180;
constexpr float kDesignsRaise = 20;
constexpr float kFrontShare = 0.25f;
constexpr float kSettleSeconds = 0.3f;
constexpr float kRemoveSeconds = 0.3f;

}  // namespace

SelectUILayer* SelectUILayer::create(DQLayer* parentLayer, const std::string& name, const std::string& filePrefix,
                                     UIStyle style, float itemSpace, const std::vector<int>& lockTypes, int rows) {
    std::vector<std::string> files;
    // Missing numbers are skipped and leave no gap: if only 001 and 003 exist, 003 takes place 1
    // in the strip.
    for (int number = 1; number <= kMaxPictures; ++number) {
        const std::string file = filePrefix + format("%03i.png", number);
        if (GRUtils::isFileExists(file)) files.push_back(file);
    }
    const DQScrollItem::List items = DQScrollItem::create(files, kItemExtent, kItemExtent, 1);
    return makeAndInit<SelectUILayer>(parentLayer, name, items, style, itemSpace, lockTypes, rows);
}

// The list must hold no null sprites, as each one is used unchecked.
SelectUILayer* SelectUILayer::create(DQLayer* parentLayer, const std::string& name, const Sprites& sprites,
                                     UIStyle style, float itemSpace, const std::vector<int>& lockTypes, int rows) {
    DQScrollItem::List items;
    for (DQSprite* sprite : sprites) {
        items.emplace_back(DQScrollItem::create(sprite, kItemExtent, kItemExtent));
        sprite->saveCurrentProperties();
    }
    return makeAndInit<SelectUILayer>(parentLayer, name, items, style, itemSpace, lockTypes, rows);
}

bool SelectUILayer::init(DQLayer* parentLayer, const std::string& name, const DQScrollItem::List& items, UIStyle style,
                         float itemSpace, const std::vector<int>& lockTypes, int rows) {
    // The checks come first, so the base is not initialised for arguments that cannot work.
    // `rows_` is later a divisor, hence at least 1.
    if (!parentLayer || !parentLayer->getParent() || rows < 1 || !DQLayer::init()) return false;

    lockTypes_ = lockTypes;
    group_ = name;
    initLayerThing(parentLayer, items, style, itemSpace, rows);
    Director::instance().purgeCachedData();
    return true;
}

SelectUILayer::~SelectUILayer() {
    if (strip_) strip_->removeFromParent();
    UnlockUtils::removeNowLock(false, 0, 0);
}

void SelectUILayer::initLayerThing(DQLayer* parentLayer, const DQScrollItem::List& items, UIStyle style,
                                   float itemSpace, int rows) {
    parentLayer_ = parentLayer;
    rows_ = rows;
    style_ = style;
    itemSpace_ = itemSpace;

    const bool horizontal = style == UIStyle::Horizontal;
    const Rect box = parentLayer->getBoundingBox();
    const Size size = parentLayer->getContentSize();
    const float length = horizontal ? size.width : size.height;
    centre_ = horizontal ? box.midX() : box.midY();
    // Limits of the middle third, and the distance that counts as front. A layer 960 long gives
    // 320, 640 and 240.
    showBandLow_ = length / 3;
    showBandHigh_ = 2 * showBandLow_;
    frontLimit_ = length * kFrontShare;

    if (strip_) std::exchange(strip_, nullptr)->removeFromParent();
    // The vertical style leaves `strip_` null, which is why the other methods test it.
    if (horizontal) createHorizontalScrollLayer(parentLayer, items, showsDesigns() ? kDesignsRaise : 0);
    updateItemsScaleAndZorder();
}

void SelectUILayer::createHorizontalScrollLayer(DQLayer* parentLayer, const DQScrollItem::List& items,
                                                float verticalOffset) {
    strip_ = DQHScrollLayer::create();
    strip_->initWithItems(items, parentLayer->getBoundingBox(), nullptr, /*lazyPages=*/false, kPressedOpacity, kGray,
                          /*clickAble=*/true, /*itemTouchRects=*/false, /*clip=*/true, itemSpace_, 0);
    addChild(strip_, kStripZ);
    refreshHorizontalItemPos(true, verticalOffset);
    strip_->setOnScrollStoped([this](DQScrollLayer* strip) { scrollStopedCallBack(strip); });
    autoChangeCreatedBoolVariable(kSettleSeconds);
}

void SelectUILayer::autoChangeCreatedBoolVariable(float seconds) {
    // Ends the settling period; until then `justCreated_` stays true.
    runActionDelay(seconds, [this] { justCreated_ = false; });
}

// Fills the columns from top to bottom, and goes right after each full one. With 2 rows, 5 items
// 200 wide and a space of 20, a step is 220: the columns hold items 0-1, 2-3 and 4, the last
// centre lies 540 from the box's left edge, and the length is 3 * 220 = 660.
void SelectUILayer::refreshHorizontalItemPos(bool bindTouch, float verticalOffset) {
    if (!strip_) return;
    const std::vector<DQSprite*> items = getItemSprites();
    if (items.empty()) return strip_->setScrollContentLength(0);

    const Rect box = parentLayer_->getBoundingBox();
    const float rowHeight = box.size.height / static_cast<float>(rows_);
    const float top = parentLayer_->getPositionY() + box.size.height + verticalOffset;
    const float lastHalfWidth = items.back()->getContentSize().width / 2;

    float x = box.minX() + lastHalfWidth;
    float length = 0;
    for (int index = 0; DQSprite * item : items) {
        const int row = index % rows_;
        item->setAnchorPoint({0.5f, 0.5f});
        item->setPosition(x, top - (static_cast<float>(row) + 0.5f) * rowHeight);
        if (bindTouch) bindItem(item);

        // `index` moves on here, after the row has been worked out from it.
        const float step = itemSpace_ + strip_->getItem(index++)->getSize().width;
        // Counted on a column's first row, so a last column that is not full still adds its width;
        // `x` moves on the last row, once the column is complete.
        if (row == 0) length += step;
        if (row == rows_ - 1) x += step;
    }
    const float lastX = items.back()->getPositionX();
    // If the last centre lies beyond the summed steps, the length is stretched to that item's
    // right edge so that it can be scrolled to.
    strip_->setScrollContentLength(lastX > length ? lastX + lastHalfWidth : length);
}

void SelectUILayer::onEnterTransitionDidFinish() {
    DQLayer::onEnterTransitionDidFinish();
    // Centres the first item before the frame updates begin; until then the sizes are those that
    // initLayerThing set.
    if (strip_) strip_->setPosition(getScrollLayerFirstThumPos());
    scheduleUpdate();
}

void SelectUILayer::update(float dt) {
    DQLayer::update(dt);
    updateItemsScaleAndZorder();
}

// ---- Items ----

int SelectUILayer::getItemCount() const { return strip_ ? strip_->getItemCount() : 0; }

DQSprite* SelectUILayer::getItemSprite(int index) const {
    const DQScrollItem* item = strip_ ? strip_->getItem(index) : nullptr;
    // The cast is unchecked: whatever is put into the strip must have a DQSprite as its content.
    return item ? static_cast<DQSprite*>(item->getContentNode()) : nullptr;
}

std::vector<DQSprite*> SelectUILayer::getItemSprites() const {
    std::vector<DQSprite*> sprites;
    for (int index = 0; index < getItemCount(); ++index) sprites.push_back(getItemSprite(index));
    return sprites;
}

void SelectUILayer::removeShowItem(int index) {
    DQSprite* item = getItemSprite(index);
    if (!item) return;

    // Item 3 stands for dress 2, because the dresses start at item 1.
    PlayerData::getInstance()->removeDIYDressByNo(index - 1);
    // Lets go of the item that is leaving; closeUpAt chooses the next one once the gap has closed.
    itemOnShow_ = nullptr;
    item->runAction(sequence(scaleTo(kRemoveSeconds, 0), hide()));
    // The light hangs on this item and leaves with it, so the pointer must not keep naming it.
    if (item->getChildByTag(kLightTag)) light_ = nullptr;
    // Takes as long as the shrinking above, so both end together.
    strip_->removeItem(index, kRemoveSeconds, true, [this, index](DQScrollLayer*) { closeUpAt(index); });
}

void SelectUILayer::closeUpAt(int index) {
    const DQSprite* last = getItemSprite(getItemCount() - 1);
    // Nothing is left to centre when the last item has been removed.
    if (!last) return;

    // The list has measured itself as if its items began at its edge, which would put the last one out of reach.
    strip_->setScrollContentLength(last->getPositionX() + last->getContentSize().width / 2);
    // Removing item 5 of 0 to 5 leaves 4 as the last, so min(5, 4) picks it; removing item 2 picks
    // the one that moved into place 2.
    itemOnShow_ = getItemSprite(std::min(index, getItemCount() - 1));
    playScrollTouchEndedAni(strip_);
}

// ---- Placing the strip ----

void SelectUILayer::setSelectLayerFirstLastSpace(float first, float last) {
    if (strip_) strip_->setScrollFirstLastSpace(first, last);
}

// Moving the strip by half the width less the item's x brings that item to the middle: for a width
// of 960 and an item at 100, that is 380. Without such an item the strip's present position is
// returned, so moving there changes nothing.
Vec2 SelectUILayer::getCentringPosition(int index) const {
    if (const DQSprite* item = getItemSprite(index))
        return {parentLayer_->getContentSize().width / 2 - item->getPositionX(), 0};
    return strip_ ? strip_->getPosition() : Vec2();
}

Vec2 SelectUILayer::getScrollLayerFirstThumPos() const { return getCentringPosition(0); }

Vec2 SelectUILayer::getScrollLayerLastThumPos() const { return getCentringPosition(getItemCount() - 1); }

void SelectUILayer::showTheLastThum() {
    if (strip_) strip_->setPosition(getScrollLayerLastThumPos());
}

void SelectUILayer::playFromEndItemToStartItemAni(float delay, float duration) {
    // The count is also 0 without a strip, so this guards the calls below as well.
    if (getItemCount() == 0) return;
    strip_->setPosition(strip_->getLastPagePosition());
    strip_->runActionMoveTo(duration, getScrollLayerFirstThumPos(), delay);
}
