// Inserting and removing items while a scroll list is on view. The order and the tags change at once, the places
// over the animation, and the range only at its end.

#include <algorithm>

#include "bridge/DQUtils.h"
#include "engine/action/Actions.h"
#include "framework/DQScrollLayer.h"

using namespace engine;

// The count is read before the insertion and is the index just past the last item, so no item has
// to shift.
Vec2 DQScrollLayer::addItem(DQScrollItem* item, float duration, ListCallback completion, float delay) {
    return insertItem(getItemCount(), item, duration, std::move(completion), delay);
}

// The index is pulled into range: in a list of four, -3 becomes 0 and 9 becomes 4. The item joins
// items_ first, because getInsertionPosition reads its size from there and compares the index with
// the new count.
Vec2 DQScrollLayer::insertItem(int index, DQScrollItem* item, float duration, ListCallback completion, float delay) {
    index = std::clamp(index, 0, getItemCount());
    items_.insert(items_.begin() + index, item);
    Node* node = item->getContentNode();
    node->setTag(index);
    const float position = getInsertionPosition(index);
    shiftItemsFrom(index + 1, +1, along(item->getSize()), duration, delay);

    // Runs when the others have made room. The Ref keeps the item alive until then, even if the
    // list lets go of it meanwhile.
    const auto join = [this, held = Ref<DQScrollItem>(item), position] {
        Node* newcomer = held->getContentNode();
        if (newcomer->getParent() != this) {
            newcomer->removeFromParent(false);
            addChild(newcomer);
        }
        newcomer->setPosition(withAlong(newcomer->getPosition(), position));
        held->getContentBase()->saveCurrentPosition();
    };
    finishEditAfter(delay + duration, "scrollInsertItemKey", join, std::move(completion));
    // The node itself has not moved yet; this is where it will be put once the wait is over.
    return withAlong(node->getPosition(), position);
}

/// The first and the last item lie against the ends of the list, the others in the middle of their slots.
float DQScrollLayer::getInsertionPosition(int index) const {
    const DQScrollItem& item = *items_[index];
    const float slot = along(item.getSize());
    const float drawn = along(item.getContentBase()->getContentScaleSize());

    // Example: behind items of 100 and 80, a last item with a slot of 60, drawn 50 long, gets 60 -
    // 25 = 35, plus 180, so its middle lies 215 from the start. A sole item counts as the first.
    float distance = slot / 2;
    if (index == 0) {
        distance = drawn / 2;
    } else if (index == getItemCount() - 1) {
        distance = slot - drawn / 2;
    }
    for (int i = 0; i < index; ++i) distance += along(items_[i]->getSize());

    const Vec2 start =
        builtFromSubNodes_ ? Vec2{0, getContentSize().height} : Vec2{scrollRect_.minX(), scrollRect_.maxY()};
    return along(start + forward(distance));
}

// When getItem gives null for the index, nothing changes and the completion is not called.
void DQScrollLayer::removeItem(int index, float duration, bool removeNode, ListCallback completion) {
    const Ref<DQScrollItem> item(getItem(index));
    if (!item) return;

    // This must come before the erase, while index + 1 still names the first item behind the gap.
    // Removing item 1 of four gives items 2 and 3 the tags 1 and 2.
    shiftItemsFrom(index + 1, -1, -(along(item->getSize()) + spacing_), duration, 0);
    if (removeNode) item->getContentNode()->removeFromParent();
    items_.erase(items_.begin() + index);
    finishEditAfter(duration, "scrollRemoveItemKey", {}, std::move(completion));
}

void DQScrollLayer::removeItem(DQScrollItem* item, float duration, bool removeNode, ListCallback completion) {
    const auto place = std::ranges::find(items_, item, &Ref<DQScrollItem>::get);
    removeItem(static_cast<int>(place - items_.begin()), duration, removeNode, std::move(completion));
}

void DQScrollLayer::removeItem(Node* content, float duration, bool removeNode, ListCallback completion) {
    removeItem(getItemIndex(content), duration, removeNode, std::move(completion));
}

// Tags change at once, so they match the new order while the nodes still slide. A position is
// saved only after its move, when the node has arrived.
void DQScrollLayer::shiftItemsFrom(int index, int tagChange, float distance, float duration, float wait) {
    for (; index < getItemCount(); ++index) {
        DQBase* content = items_[index]->getContentBase();
        Node* node = content->nodeInstance();
        node->setTag(node->getTag() + tagChange);
        node->runAction(sequence(delay(wait), moveBy(duration, forward(distance)),
                                 call([content] { content->saveCurrentPosition(); })));
    }
}

void DQScrollLayer::finishEditAfter(float seconds, const char* keyPrefix, std::function<void()> lastStep,
                                    ListCallback completion) {
    // The last step comes before the refresh, so that the range counts a newcomer at its final
    // place. The completion comes last and may drop the list, which keepAlive holds until the end.
    auto finish = [this, lastStep = std::move(lastStep), completion = std::move(completion)](float) {
        const Ref<Node> keepAlive(this);
        if (lastStep) lastStep();
        refreshScrollContent();
        if (completion) completion(this);
    };
    // The running number gives each edit a key of its own, so overlapping edits do not share one
    // schedule.
    scheduleOnce(DQUtils::stringAddInt(keyPrefix, ++s_scheduleNo, 1), seconds, std::move(finish));
}
