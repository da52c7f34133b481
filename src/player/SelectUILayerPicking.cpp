// Which item of the carousel is on show, and what taps and drags do.

#include <cmath>

#include "app/GRUtils.h"
#include "engine/action/Actions.h"
#include "engine/core/Text.h"
#include "framework/DQHScrollLayer.h"
#include "framework/DQSprite.h"
#include "player/SelectUILayer.h"
#include "player/UnlockUtils.h"

using namespace engine;

namespace {

// An item's user string.
constexpr const char* kOnShow = "itemNowShow";
constexpr const char* kOffShow = "itemWillShow";

constexpr int kFrontZ = 1000;
constexpr int kBackZ = 1;
constexpr int kClearAlpha = 30;
// Lets a new pick find and stop the timer of the one before.
constexpr int kPickActionTag = 6896;
constexpr float kPickSeconds = 0.3f;
constexpr float kGlideSeconds = 0.3f;
constexpr int kNoItem = -1;

// An item with a background is tested by that picture alone, so a tap counts on the mat beside a
// thin necklace too.
bool hitsSomethingOpaque(DQSprite* item, Vec2 worldPoint) {
    auto* background = dynamic_cast<DQSprite*>(item->getChildByTag(SelectUILayer::kBackgroundTag));
    return GRUtils::isAlphaWithThisPos(background ? background : item, worldPoint, kClearAlpha);
}

}  // namespace

// ---- Every frame ----

float SelectUILayer::getPlaceOf(const Node* item) const {
    // An item's position is relative to the strip. Going through world space to the node around
    // the carousel gives an x that changes as the strip scrolls, and can be compared with
    // `centre_`.
    return parentLayer_->getParent()->toNodeSpace(strip_->toWorldSpace(item->getPosition())).x;
}

void SelectUILayer::setItemMaxAndMinScale(float max, float min) {
    maxScale_ = max;
    minScale_ = min;
}

void SelectUILayer::updateItemsScaleAndZorder(bool /*unused*/) {
    if (style_ != UIStyle::Horizontal) return;

    for (DQSprite* item : getItemSprites()) {
        const float x = getPlaceOf(item);
        // Scaling starts from the saved scale, because the current one is overwritten here and
        // would compound from call to call. With `centre_` 400, a saved scale of 1 and limits of
        // 0.8 and 1.2, an item in the centre gets 1.2, one 100 away 1.1, and one 400 or more away
        // 0.8.
        const float distance = std::abs(x - centre_);
        const float rest = item->getSavedScale();
        const float nearness = distance < centre_ ? rest - distance / centre_ : 0;
        item->setScale(rest * (minScale_ + nearness * (maxScale_ - minScale_)));
        item->setLocalZOrder(distance < frontLimit_ ? kFrontZ : kBackZ);

        const bool onShow = showBandLow_ < x && x < showBandHigh_;
        item->setUserString(onShow ? kOnShow : kOffShow);
        // When no item is within the band, the last one that was stays, so a glide still has a
        // target.
        if (onShow) itemOnShow_ = item;
    }
}

bool SelectUILayer::isItemOnShow(int index) const {
    const DQSprite* item = getItemSprite(index);
    return item && item->getUserString() == kOnShow;
}

// ---- Taps ----

void SelectUILayer::bindItem(DQSprite* item) {
    item->noClickMoveEffect();
    item->saveCurrentProperties();
    item->setOnTouchAble(std::bind_front(&SelectUILayer::selectUILayerItemOnTouchAble, this));
    item->setOnWillMoveTo(std::bind_front(&SelectUILayer::selectUILayerItemOnWillMoveTo, this));
    item->setOnTouchEnded(std::bind_front(&SelectUILayer::selectUILayerItemOnTouchEnded, this));

    // Tags count items from 0 and index the lock types. An item beyond that list gets neither a
    // price nor a background. Tag 4 of "shoeButtom" makes the key "shoeButtom005".
    const int tag = item->getTag();
    if (tag < 0 || tag >= std::ssize(lockTypes_)) return;
    const std::string key = group_ + format("%03i", tag + 1);
    addItemPriceAndBgSprite(item, key, lockTypes_[tag], UnlockUtils::getToolPrice(key));
}

bool SelectUILayer::selectUILayerItemOnTouchAble(Node*, DQTouchEvent* event) {
    return !strip_->isScrollPaused() && strip_->containsTouchLocation(event->touch);
}

/// A drag moves the strip, never an item.
bool SelectUILayer::selectUILayerItemOnWillMoveTo(Node*, DQTouchEvent*) { return false; }

void SelectUILayer::selectUILayerItemOnTouchEnded(Node* node, DQTouchEvent* event) {
    auto* item = static_cast<DQSprite*>(node);
    // The end of a drag is no click, and stops here.
    if (!event->isClick() || (checksAlpha_ && !hitsSomethingOpaque(item, event->touch->location))) return;

    if (item->getUserString() == kOnShow) {
        // For the next 0.3 seconds a tap on an item at the side starts no glide.
        justPicked_ = true;
        setAutoResumeClickItemFlag(kPickSeconds);
        // Last, and with no hold on the carousel: the callback may replace it, and the old one must die first.
        if (const ItemCallback callback = onItemClick_) callback(item->getTag());
    } else if (!justPicked_) {
        // The glide aims at `itemOnShow_`, so the tapped item is named first.
        itemOnShow_ = item;
        playScrollTouchEndedAni(strip_);
    }
}

// The timer flips the flag instead of clearing it, so only one may be pending. After picks at 0
// and 0.1 seconds, two timers would clear it at 0.3 and set it again at 0.4, and side items would
// stop answering taps.
void SelectUILayer::setAutoResumeClickItemFlag(float seconds) {
    stopActionByTag(kPickActionTag);
    runAction(tagged(kPickActionTag, after(seconds, [this] { justPicked_ = !justPicked_; })));
}

// ---- Gliding ----

void SelectUILayer::scrollStopedCallBack(DQScrollLayer* strip) { playScrollTouchEndedAni(strip); }

void SelectUILayer::playScrollTouchEndedAni(DQScrollLayer* strip) {
    if (!itemOnShow_ || justCreated_) return;

    // The target is fixed here, though `itemOnShow_` may change while the strip moves. With the
    // centre at 400 and the item at 520, a strip at x 300 goes to 180.
    const Vec2 target = strip->getPosition() - Vec2(getPlaceOf(itemOnShow_) - centre_, 0);
    // An earlier glide still running would pull the strip towards another target.
    strip->stopAllActions();
    strip->runAction(sequence(sineOut(moveTo(kGlideSeconds, target)), call([this] {
                                  if (const ItemCallback callback = onGlideEnded_)
                                      callback(itemOnShow_ ? itemOnShow_->getTag() : kNoItem);
                              })));
}
