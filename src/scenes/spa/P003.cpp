/*
 * Lets the player drag treatment tools out of a scrolling list onto the slots that show their
 * cut-out shapes. A style is chosen before the screen is built, and it decides which shape each
 * slot gets. Pulling an item out pauses the list and hides the item, while a copy that follows it
 * is seen instead. That copy, kept as the item's user reference, tells the end of the touch
 * whether anything was pulled out. The item then either fills its slot and leaves the list, or
 * glides home. Once no slot is visible, the treatment scene opens.
 */
#include "scenes/spa/P003.h"

#include <algorithm>
#include <utility>

#include "app/GRUtils.h"
#include "app/Loading.h"
#include "app/PLoader.h"
#include "bridge/DQUtils.h"
#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "framework/DQSprite.h"
#include "framework/DQVScrollLayer.h"
#include "layout/DQLayerJson.h"
#include "scenes/spa/SpaTreatment.h"

using namespace engine;

namespace {

const PLoader loader(GameNumber::SpaSelection, &P003::createSceneNode, &P003::asyncLoadSceneResource);

constexpr const char* kLayout = "game/json/p003_spaSelect.json";
// The order matters: the slot at each index takes the tool at the same index of the chosen style.
constexpr const char* kSlotNames[] = {"spaStyle001_Tool001", "spaStyle001_Tool002", "spaStyle002_Tool001",
                                      "spaStyle002_Tool002", "spaStyle003_Tool001"};

constexpr float kItemSpacing = 65;
constexpr float kSpaceAboveItems = 20;
constexpr float kDemonstrationDelay = 1;
constexpr float kDemonstrationSeconds = 0.5f;

/// What counts as pulling an item out of the list, rather than scrolling it.
constexpr float kPullAlong = 20, kPullAcross = 50, kPullDistance = 10;
constexpr float kSnapSeconds = 0.1f;
constexpr float kGlideSeconds = 0.3f;
constexpr float kLandingScale = 1.1f;
constexpr float kFilledScale = 0.5f;
constexpr float kLeaveDelay = 1;

// Outlives the screen, so the demonstration plays once in a run of the program and not on every
// visit.
bool s_isFirstEnterSpaSelect = true;

/// The list hangs its items from the middle of their top edge.
Vec2 halfHeightOf(const Node* node) { return {0, node->getContentSize().height / 2}; }

/// Null while the item is in the list.
DQSprite* copyOf(const DQSprite* item) { return static_cast<DQSprite*>(item->getUserRef()); }

void resumeList(DQScrollLayer* list) {
    list->resumeScroll();
    list->updateScrollPosition(0, 0);
}

}  // namespace

Node* P003::createSceneNode(void* sceneData) { return createScreen<P003>(sceneData); }

void P003::asyncLoadSceneResource() {
    // Draws a style on each load. init then keeps it, and draws one only if none has been chosen.
    SpaTreatment::drawStyle();
    preloadLayouts({kLayout});
}

bool P003::init() {
    if (!PBase::init()) return false;

    // Must come before the list and slots are set up, since initSlots asks for the tools of the
    // current style.
    SpaTreatment::drawStyleUnlessChosen();
    initSceneJson(kLayout);
    return sceneJson_ && initSpaSelectScrollLayer();
}

bool P003::initSpaSelectScrollLayer() {
    itemScrollLayer_ = replaceLayerToVScrollLayer(sceneJson_->getSubLayer("chooseScrollView"), kItemSpacing);
    if (!itemScrollLayer_) return false;

    itemScrollLayer_->setScrollFirstLastSpace(kSpaceAboveItems, 0);
    for (const DQScrollItem* entry : itemScrollLayer_->getItems()) {
        DQBase* item = entry->getContentBase();
        item->noClickMoveEffect();
        // Saved once the item is in the list. This is where resumeSelectItemState sends it back
        // to.
        item->saveCurrentProperties();
        item->setOnTouchAble(std::bind_front(&P003::spaSelectItemOnTouchAble, this));
        item->setOnWillMoveTo(std::bind_front(&P003::spaSelectItemOnWillMoveTo, this));
        item->setOnTouchEnded(std::bind_front(&P003::spaSelectItemOnTouchEnded, this));
    }
    initSlots();
    return true;
}

void P003::initSlots() {
    const std::vector<std::string> tools = SpaTreatment::toolsOfCurrentStyle();
    for (std::size_t index = 0; index < std::size(kSlotNames); ++index) {
        DQSprite* slot = sceneJson_->getSubSprite(kSlotNames[index]);
        if (!slot) continue;

        slots_.push_back(slot);
        if (index < tools.size()) {
            slot->loadSpriteTexture(SpaTreatment::picture(tools[index] + "Cut"));
        } else {
            log("GR : spa style %i has no tool for \"%s\"", g_randomSpaStyleInt, kSlotNames[index]);
            // A hidden slot counts as filled. With four tools for five slots, the fifth is hidden
            // here and the player has to fill only four.
            slot->setVisible(false);
        }
    }
}

void P003::onEnterTransitionDidFinish() {
    MiniGameBase::onEnterTransitionDidFinish();
    // Reads the flag and clears it in one step, so only the first entry goes on.
    if (!std::exchange(s_isFirstEnterSpaSelect, false)) return;

    // Starts at the far end and, after a second, slides back to the beginning, which shows that
    // the list can be scrolled.
    itemScrollLayer_->setPosition(itemScrollLayer_->getLastPagePosition());
    itemScrollLayer_->runAction(
        sequence(delay(kDemonstrationDelay), moveTo(kDemonstrationSeconds, itemScrollLayer_->getFirstPagePosition())));
}

bool P003::spaSelectItemOnTouchAble(Node* /*node*/, DQTouchEvent* event) {
    // A paused list means that an item is already out, so no second one can be picked up. The
    // location check turns down items that lie outside the visible part of the list.
    return !itemScrollLayer_->isScrollPaused() && itemScrollLayer_->containsTouchLocation(event->touch);
}

bool P003::spaSelectItemOnWillMoveTo(Node* node, DQTouchEvent* event) {
    // Once the list is paused the item may follow the finger. Until then it stays put, so that a
    // plain drag only scrolls.
    if (itemScrollLayer_->isScrollPaused()) return true;
    if (event->isDragOutLeft(kPullAlong, kPullAcross, kPullDistance)) pullOut(static_cast<DQSprite*>(node), event);
    return false;
}

void P003::pullOut(DQSprite* item, DQTouchEvent* event) {
    event->setIsClick(false);
    itemScrollLayer_->pauseScroll();
    const Vec2 finger = item->getParent()->toNodeSpace(event->touch->location);
    item->stopAllActions();
    // Half the height is added because the item hangs from its top edge. With the finger at y 400,
    // no offset and an item 100 tall, the top goes to y 450 and the finger is on the middle.
    item->runAction(moveTo(kSnapSeconds, finger + touchOffset_ + halfHeightOf(item)));

    // The copy belongs to the scene's layout and not to the list, so it can travel across to the
    // slots. The hidden item is still what the touch moves, and the copy goes where it goes.
    DQBase* copy = item->cloneToNode(sceneJson_, kOverlayZ, /*withCallbacks=*/false, /*withPlainChildren=*/true);
    // The first child is the mat that the tool lies on.
    if (const auto& children = copy->nodeInstance()->getChildren(); !children.empty())
        children.front()->setVisible(false);
    copy->followNode(item, {}, /*followScale=*/true, /*followRotation=*/true);
    // From here until the item is home again, copyOf finds the copy and the item counts as pulled
    // out.
    item->setUserRef(copy->nodeInstance());
    item->setVisible(false);
}

void P003::spaSelectItemOnTouchEnded(Node* node, DQTouchEvent* event) {
    auto* item = static_cast<DQSprite*>(node);
    if (!copyOf(item)) {
        // Nothing was pulled out. A tap sends the item to its saved place, and a drag that only
        // scrolled needs no clearing up.
        if (event->isClick()) resumeSelectItemState(item, itemScrollLayer_);
    } else if (DQSprite* slot = getTouchEndedPosShadowSpaSprite(item)) {
        fillSlot(slot, item);
    } else {
        resumeSelectItemState(item, itemScrollLayer_);
    }
}

DQSprite* P003::getTouchEndedPosShadowSpaSprite(DQSprite* item) const {
    // The item's position is its top edge, so half its height is taken off to test the middle.
    const Vec2 middle = item->getParent()->toWorldSpace(item->getPosition() - halfHeightOf(item));
    // Matching is by file name: an item drawn from foot.png fits a slot that shows footCut.png.
    const std::string shadow =
        DQUtils::replace(DQUtils::getFileName(item->getSpriteFileName()).c_str(), ".png", "Cut.png");
    const auto match = std::ranges::find_if(slots_, [&](DQSprite* slot) {
        // A slot that has been filled is hidden, and so can't be chosen again.
        return slot->isVisible() && GRUtils::isContainsPoint(slot, middle) &&
               DQUtils::getFileName(slot->getSpriteFileName()) == shadow;
    });
    return match == slots_.end() ? nullptr : *match;
}

void P003::fillSlot(DQSprite* slot, DQSprite* item) {
    const auto close = [this, slot] {
        // Hiding the slot is the only record that it is filled, so it has to come before the check
        // on the next line.
        slot->setVisible(false);
        if (isSelectAllSpaItem()) openSpa();
    };
    DQSprite* copy = copyOf(item);
    // The top of the slot is the goal, not its middle, because the copy is placed by its top edge
    // like the item.
    const Vec2 top = slot->getParent()->toWorldSpace(slot->getPosition() + halfHeightOf(slot));
    // The copy must let go of the item first, as the item is about to be removed and would
    // otherwise go on steering it.
    copy->followNode(nullptr);
    copy->stopAllActions();
    // Three steps of 0.1 s: it moves onto the slot, swells to 1.1 and shrinks to half size. Only
    // then does the slot close.
    copy->runAction(sequence(moveTo(kSnapSeconds, copy->getParent()->toNodeSpace(top)),
                             scaleTo(kSnapSeconds, kLandingScale), scaleTo(kSnapSeconds, kFilledScale), call(close)));
    itemScrollLayer_->removeItem(item, kGlideSeconds, /*removeNode=*/true, resumeList);
}

// Brings an item home after a tap or a missed drop. It takes no touches on the way, and rejoin
// turns them on again.
void P003::resumeSelectItemState(DQSprite* item, DQScrollLayer* list) {
    const auto rejoin = [item, list] {
        // After a mere tap the list is not this item's to resume: another may have been pulled out meanwhile.
        if (DQSprite* copy = copyOf(item)) {
            copy->followNode(nullptr);
            copy->removeFromParent();
            resumeList(list);
        }
        // Cleared after the copy has been dealt with, because copyOf reads it. If it stayed set,
        // the next touch would take the item for one that is pulled out.
        item->setUserRef(nullptr);
        item->setVisible(true);
        item->setEnabled(true, false);
    };
    item->setEnabled(false, false);
    item->stopAllActions();
    item->runAction(
        sequence(spawn(moveTo(kGlideSeconds, item->getSavedPosition()), scaleTo(kGlideSeconds, item->getSavedScale()),
                       rotateTo(kGlideSeconds, item->getSavedRotation())),
                 call(rejoin)));
}

// Also true with no slots at all, but it is asked only after one has been filled.
bool P003::isSelectAllSpaItem() const { return std::ranges::none_of(slots_, &DQSprite::isVisible); }

void P003::openSpa() {
    log("select all spa item");
    // Keeps further touches from reaching the screen during the second before the scene changes.
    setEnabled(false, true);
    runAction(after(kLeaveDelay, [] { Loading::gotoScene(GameNumber::SpaTreatment); }));
}
