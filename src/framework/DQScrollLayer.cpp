// Filling a scroll list, and its items, range and background.

#include "framework/DQScrollLayer.h"

#include <algorithm>

#include "framework/DQTrackBar.h"

using namespace engine;

namespace {

constexpr int kBackgroundZ = -1000;
/// A last page emptier than this is no page.
constexpr float kSmallestPage = 0.05f;
/// Where the lowest edge of no content at all lies.
constexpr float kFar = 99999;

}  // namespace

DQScrollLayer::DQScrollLayer() {
    setMoveAble(true);
    setVerticalMove(false);
    setRelativeMove(false);
    setMoveEffect(false);
}

Vec2 DQScrollLayer::withAlong(Vec2 point, float position) const {
    return isHScrollbox() ? Vec2{position, point.y} : Vec2{point.x, position};
}

Vec2 DQScrollLayer::forward(float length) const { return isHScrollbox() ? Vec2{length, 0} : Vec2{0, -length}; }

// ---- Filling from items ----

void DQScrollLayer::initWithItems(const DQScrollItem::List& items, const Rect& scrollRect, const Rect* touchRect,
                                  bool lazyPages, std::uint8_t effectOpacity, Color3 effectColor, bool clickAble,
                                  bool itemTouchRects, bool clip, float spacing, float leadingOffset) {
    resetWindow(scrollRect, touchRect ? *touchRect : scrollRect);
    builtFromSubNodes_ = false;
    lazyPages_ = lazyPages;
    spacing_ = std::max(spacing, 0.0f);

    items_ = items;
    background_ = nullptr;
    removeAllChildren();
    if (items_.empty()) return;
    if (clip) setClipArea(scrollRect, true);

    float cursor = along(Vec2{scrollRect.minX(), scrollRect.maxY()} + forward(leadingOffset));
    for (int index = 0; index < getItemCount(); ++index) {
        const DQScrollItem& item = *items_[index];
        item.getContentNode()->setTag(index);
        const float anchorOffset = placeItem(item, cursor);
        cursor += along(forward(along(item.getSize()) + spacing_));

        prepareItem(*item.getContentBase(), effectOpacity, effectColor, clickAble || selectsOnClick_);
        if (itemTouchRects) spreadTouchRect(item, anchorOffset);
        addChild(item.getContentNode());
    }
    contentLength_ = getLengthThrough(getItemCount() - 1);
    countPages();
}

void DQScrollLayer::setSpriteItemSelectedSuffix(const char* suffix, const char* fileName) {
    itemSelectedVariant_.set(suffix, fileName);
}

void DQScrollLayer::resetWindow(const Rect& scrollRect, const Rect& touchRect) {
    scrollRect_ = scrollRect;
    setCustomizeTouchRect(touchRect, true);
    selectedItem_ = kNothingSelected;
    preSelectedItem_ = kNeverSelected;
}

/// Starts the item at the cursor, and answers how far from there its anchor lies.
float DQScrollLayer::placeItem(const DQScrollItem& item, float cursor) const {
    Node* node = item.getContentNode();
    const float leadingAnchor = isHScrollbox() ? 0 : 1;
    if (spacing_ > 0) node->setAnchorPoint(withAlong(node->getAnchorPoint(), leadingAnchor));

    const Vec2 anchor = node->getAnchorPoint();
    const float anchorOffset = along(item.getSize()) * along(Vec2{anchor.x, 1 - anchor.y});
    node->setPosition(withAlong(node->getPosition(), cursor + along(forward(anchorOffset))));
    return anchorOffset;
}

void DQScrollLayer::prepareItem(DQBase& content, std::uint8_t effectOpacity, Color3 effectColor, bool clickAble) {
    content.saveCurrentProperties();
    shareTouchesWith(content);
    content.setClickAble(clickAble);
    if (clickAble) content.setOnClick([this](Node* node, DQTouchEvent* event) { onItemClick(node, event); });

    if (effectOpacity == kOpaque && effectColor == kWhite) {
        content.noClickMoveEffect();
    } else {
        content.setEffectOpacity(effectOpacity);
        content.setEffectColor(effectColor);
    }
    if (const auto& suffix = itemSelectedVariant_.suffix) {
        content.setSelectedSpriteSuffix(suffix->c_str(), itemSelectedVariant_.fileName.c_str());
    }
}

/// An item hears a touch first and lets it through, so that the same finger can still drag the list.
void DQScrollLayer::shareTouchesWith(DQBase& content) const {
    content.setTouchSwallowsTouches(false);
    if (getTouchPriority() != 0) content.setTouchPriority(getTouchPriority() - 1);
}

void DQScrollLayer::spreadTouchRect(const DQScrollItem& item, float anchorOffset) const {
    DQBase* content = item.getContentBase();
    if (content->getDQInstanceType() != DQInstanceType::Layer) return;

    const Rect& window = getTouchRect();
    const Vec2 corner = withAlong(window.origin - item.getContentNode()->getPosition(), -anchorOffset);
    const Size size = isHScrollbox() ? Size(item.getSize().width, window.size.height)
                                     : Size(window.size.width, item.getSize().height);
    content->setCustomizeTouchRect({corner, size}, true);
}

// ---- Filling from children ----

void DQScrollLayer::initWithSubNodes(bool clip) {
    resetWindow(getBoundingBox(), getBoundingBox());
    builtFromSubNodes_ = true;
    if (clip) setClipArea(scrollRect_, true);
    items_.clear();

    const std::vector<Node*> nodes = getChildrenInListOrder();
    const Node* previous = nullptr;
    float right = 0;
    float bottom = kFar;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        Node* node = nodes[i];
        DQBase* content = convertToDQBase(node);
        if (!content) continue;

        shareTouchesWith(*content);
        node->setTag(getItemCount());
        const Node* next = i + 1 < nodes.size() ? nodes[i + 1] : nullptr;
        items_.emplace_back(make<DQScrollItem>(content, measureSlot(previous, node, next)));
        right = std::max(right, node->getBoundingBox().maxX());
        bottom = std::min(bottom, node->getBoundingBox().minY());
        previous = node;
    }

    contentLength_ = isHScrollbox() ? right * getScaleX() : scrollRect_.size.height - bottom * getScaleY();
    firstPagePosition_ = getPosition();
    countPages();
}

bool DQScrollLayer::compareNodeByPositionX(const Node* a, const Node* b) {
    return a->getPositionX() < b->getPositionX();
}

bool DQScrollLayer::compareNodeByPositionY(const Node* a, const Node* b) {
    return a->getPositionY() < b->getPositionY();
}

std::vector<Node*> DQScrollLayer::getChildrenInListOrder() const {
    std::vector<Node*> nodes(getChildren().begin(), getChildren().end());
    std::ranges::stable_sort(nodes, isHScrollbox() ? compareNodeByPositionX : compareNodeByPositionY);
    if (!isHScrollbox()) std::ranges::reverse(nodes);
    return nodes;
}

/// A node's slot reaches halfway to its neighbours, and across the whole list.
Size DQScrollLayer::measureSlot(const Node* previous, const Node* node, const Node* next) const {
    // Both are distances from the list's own leading edge.
    const Size list = getContentSize();
    const auto startOf = [&](const Node* some) {
        const Rect box = some->getBoundingBox();
        return isHScrollbox() ? box.minX() : list.height - box.maxY();
    };
    const auto endOf = [&](const Node* some) { return startOf(some) + along(some->getBoundingBox().size); };

    const float start = previous ? (endOf(previous) + startOf(node)) / 2 : 0;
    const float end = next ? (endOf(node) + startOf(next)) / 2 : endOf(node);
    return isHScrollbox() ? Size(end - start, list.height) : Size(list.width, end - start);
}

void DQScrollLayer::countPages() {
    const float window = along(scrollRect_.size);
    const float pages = window > 0 ? std::max(contentLength_ / window, 0.0f) : 0;
    pageCount_ = static_cast<int>(pages);
    if (pages - static_cast<float>(pageCount_) > kSmallestPage) ++pageCount_;

    firstPageLoaded_ = false;
    currentPage_ = previousPage_ = 0;
}

// ---- Items ----

DQScrollItem* DQScrollLayer::getItem(int index) const {
    return index >= 0 && index < getItemCount() ? items_[index].get() : nullptr;
}

void DQScrollLayer::setSelectedItem(int index) {
    preSelectedItem_ = selectedItem_;
    if (const DQScrollItem* old = getItem(selectedItem_)) old->getContentBase()->setIsSelected(false);
    selectedItem_ = index;
    if (const DQScrollItem* item = getItem(index)) item->getContentBase()->setIsSelected(true);
}

void DQScrollLayer::onItemClick(Node* node, DQTouchEvent* event) {
    // An item that has scrolled out of the window is still there to be touched.
    if (!getTouchRect().contains(locationInParent(*event->touch))) return;

    const Ref<Node> keepAlive(this);
    if (selectsOnClick_) setSelectedItem(getItemIndex(node));
    if (const TouchCallback callback = onItemClick_) callback(node, event);
}

float DQScrollLayer::getLengthThrough(int index) const {
    float length = 0;
    for (int i = 0; i <= index && i < getItemCount(); ++i) length += along(items_[i]->getSize()) + spacing_;
    return length * getScaleAlong();
}

// ---- Range ----

float DQScrollLayer::getOverhang() const { return std::max(contentLength_ - along(scrollRect_.size), 0.0f); }

float DQScrollLayer::getMinPosition() const {
    return along(firstPagePosition_) - (isHScrollbox() ? getOverhang() + lastSpace_ : firstSpace_);
}

float DQScrollLayer::getMaxPosition() const {
    return along(firstPagePosition_) + (isHScrollbox() ? firstSpace_ : getOverhang() + lastSpace_);
}

Vec2 DQScrollLayer::getLastPagePosition() const {
    return withAlong(getPosition(), isHScrollbox() ? getMinPosition() : getMaxPosition());
}

void DQScrollLayer::refreshScrollContent() {
    contentLength_ = getLengthThrough(getItemCount() - 1);
    if (!scrollPaused_) settle();
}

void DQScrollLayer::setScrollFirstLastSpace(float first, float last) {
    firstSpace_ = first;
    lastSpace_ = last;
    settle();
}

void DQScrollLayer::setScrollRect(const Rect& rect) {
    scrollRect_ = rect;
    const bool clips = isClipAreaEnabled();
    setClipArea(rect, true);
    setClipEnabled(clips);
    setCustomizeTouchRect(rect, true);
    settle();
}

void DQScrollLayer::resetScrollRectWithBoundingBox() {
    firstPagePosition_ = getPosition();
    setScrollRect(getBoundingBox());
}

// ---- Background ----

void DQScrollLayer::setBackground(DQBase* background, float x, float y) {
    const Ref<Node> node(background ? background->nodeInstance() : nullptr);
    if (background_) background_->removeFromParent();
    background_ = node;
    if (!node) return;
    node->setPosition(x, y);
    addChild(node, kBackgroundZ);
}

void DQScrollLayer::lockLayerJsonBackground() {
    if (hasProtectedNode()) scheduleUpdate();
}

void DQScrollLayer::update(float dt) {
    DQLayer::update(dt);
    if (!hasProtectedNode() || !hasMovedSinceDrawn()) return;

    const Vec2 middleOfWindow = getNodeToParent().inverse().apply(scrollRect_.middle());
    for (Node* child : getProtectedNode()->getChildren()) {
        if (child->getTag() == kBackgroundTag) child->setPosition(middleOfWindow);
    }
}
