// What a touch on each kind of tool does, and the copy that is dragged in place of a shape, a decoration or a ring.

#include <utility>

#include "app/Common.h"
#include "app/GRUtils.h"
#include "engine/action/Actions.h"
#include "engine/core/Text.h"
#include "framework/DQSprite.h"
#include "player/UnlockUtils.h"
#include "scenes/nail/P005.h"

using namespace engine;

namespace {

constexpr float kPickUpSeconds = 0.1f;
constexpr float kFlyBackSeconds = 0.3f;

}  // namespace

// The sprite's name decides everything about a tool, so a new tool needs a name that fits one of
// these. For example, thumsquare is a shape and nailApplier07 an applier, while clippersSprite
// must match in full.
P005::Tool P005::kindOf(const Node* tool) {
    const std::string& name = tool->getName();
    if (name == "clippersSprite") return Tool::Clippers;
    if (name.starts_with("thum")) return Tool::Shape;
    if (name.starts_with("nailApplier")) return Tool::Applier;
    if (name.starts_with("decorateTray")) return Tool::Decoration;
    if (name.starts_with("ring")) return Tool::Ring;
    return Tool::Other;
}

bool P005::makeToolOnTouchAble(Node* node, DQTouchEvent* event) {
    auto* tool = static_cast<DQSprite*>(node);
    switch (kindOf(tool)) {
        case Tool::Clippers: takeClippers(tool, event); break;
        case Tool::Shape: Common::sound.play("Common:011"); break;
        case Tool::Applier:
            // Asked before takeApplier, so a locked polish changes neither the mask nor the cells
            // counted so far.
            if (!mayUse(tool)) return false;
            takeApplier(tool, event);
            break;
        case Tool::Decoration:
            // The picture is tested first. A touch on a tray's clear corner is turned down without
            // asking about the lock, and can still reach the neighbour under it.
            if (!GRUtils::isAlphaWithThisPos(tool, event->touch->location, kClearAlpha) || !mayUse(tool)) return false;
            showMovingNailTool(tool, event, /*isClick=*/true);
            break;
        // The small box's rings have no price tags, and the end of an input block enables them too.
        case Tool::Ring: return isOpenBox(tool->getParent()) ? mayUse(tool) : refuseTool();
        case Tool::Other: break;
    }
    return true;
}

bool P005::mayUse(const DQSprite* tool) { return UnlockUtils::isCanUseThisTool(tool->getName()) || refuseTool(); }

// Returns false so that it can end a condition. Its side effect matters: after a refused tool,
// strokes on the screen no longer paint with the applier taken earlier.
bool P005::refuseTool() {
    curNailApplier_ = nullptr;
    return false;
}

bool P005::makeToolWillMoveTo(Node* node, DQTouchEvent* event) {
    auto* tool = static_cast<DQSprite*>(node);
    switch (kindOf(tool)) {
        case Tool::Clippers: clipAt(tool, event); break;
        case Tool::Applier: brushWithApplier(event); break;
        case Tool::Shape:
        case Tool::Decoration:
        // Only the copy follows the finger. Returning false keeps the tool itself in its tray.
        case Tool::Ring: showMovingNailTool(tool, event, /*isClick=*/false); return false;
        case Tool::Other: break;
    }
    return true;
}

void P005::makeToolOnTouchEnded(Node* node, DQTouchEvent* event) {
    auto* tool = static_cast<DQSprite*>(node);
    // Comes before every branch, so the trail also ends when the clippers are put away early.
    stopTouchMoveParticle(event);
    // Even a touch that has hardly moved can have made the last cut.
    if (kindOf(tool) == Tool::Clippers && isCutAllNail()) return putClippersAway(tool);

    if (event->isClick()) {
        toolOnClick(tool, event);
    } else {
        toolOnDrop(tool, event);
    }
    // An applier needs its own way home, since its bottle's top has to go back on afterwards.
    if (kindOf(tool) == Tool::Applier) return returnApplier(tool);
    resumeMakeToolState(tool, {});
}

void P005::toolOnClick(DQSprite* tool, DQTouchEvent* event) {
    const int number = getToolNoByToolName(tool->getName());
    // A shape or decoration is chosen only by a tap on a visible part of its picture. Rings skip
    // this test.
    const auto isOnPicture = [&] { return GRUtils::isAlphaWithThisPos(tool, event->touch->location, kClearAlpha); };
    switch (kindOf(tool)) {
        case Tool::Shape:
            if (isOnPicture()) playerSelectedNailStyle(tool->getName());
            break;
        case Tool::Decoration:
            if (isOnPicture()) playerSelectedNailDecorate(number);
            // A decoration's hidden copy is made as soon as it is touched, so a mere tap has to
            // clear it away too.
            removeMovingNailTool(tool);
            break;
        case Tool::Ring: playerSelectedRing(number, kRingFinger); break;
        default: break;
    }
}

void P005::toolOnDrop(DQSprite* tool, DQTouchEvent* event) {
    const int number = getToolNoByToolName(tool->getName());
    switch (kindOf(tool)) {
        case Tool::Shape:
            if (removeMovingNailTool(tool)) playerSelectedNailStyle(tool->getName());
            break;
        case Tool::Decoration: {
            // Read before removeMovingNailTool, which empties movingNailTool_. The number is the
            // one that createMovingNailTool stored on the copy.
            const int carried = movingNailTool_ ? static_cast<int>(movingNailTool_->getUserTag()) : kNone;
            if (removeMovingNailTool(tool)) playerSelectedNailDecorate(carried);
            break;
        }
        case Tool::Ring:
            // Finding the finger also releases the copy, so nothing is left to clean up when the
            // ring lands nowhere.
            if (const int finger = getSelectFingerNo(tool); finger != kNone) playerSelectedRing(number, finger);
            break;
        case Tool::Applier: endApplierStroke(number, event); break;
        default: break;
    }
}

Vec2 P005::getHoldPosition(const Node* node, const DQTouchEvent* event) const {
    // Worked out in the space of the node's own parent, so the node must already have one.
    // touchOffset_ is added after the conversion and so is in that space as well.
    return node->getParent()->toNodeSpace(event->touch->location) + touchOffset_;
}

void P005::pickUp(DQSprite* tool, const DQTouchEvent* event) const {
    tool->setLocalZOrder(kHeldZ);
    // An applier touched on its way home would otherwise be pulled two ways, by the old movement
    // and by this one.
    tool->stopAllActions();
    tool->runAction(moveTo(kPickUpSeconds, getHoldPosition(tool, event)));
}

// ---- The copy ----

void P005::showMovingNailTool(DQSprite* tool, DQTouchEvent* event, bool isClick) {
    // The copy is made once per drag, and later calls only show and move it. Shapes and rings get
    // theirs on the first move, marked as no click, so the touch ends in toolOnDrop. A decoration
    // gets its copy on the touch itself.
    if (!movingNailTool_) {
        event->setIsClick(isClick);
        movingNailTool_ = createMovingNailTool(tool, event);
        if (!movingNailTool_) return;
        // A thumbnail's clone would take touches of its own.
        movingNailTool_->setMoveAble(false);
        addChild(movingNailTool_, kHeldZ);
    }
    // A copy made on touching stays out of sight until the first move.
    movingNailTool_->setVisible(!isClick);
    // Must follow addChild, because getHoldPosition asks the copy for its parent.
    movingNailTool_->setPosition(getHoldPosition(movingNailTool_, event));
}

// Null means that there is nothing to drag: the touch is on a clear part of a decoration, or the
// tool is of a kind that moves by itself. The caller then leaves movingNailTool_ empty.
DQSprite* P005::createMovingNailTool(DQSprite* tool, const DQTouchEvent* event) {
    const int number = getToolNoByToolName(tool->getName());
    switch (kindOf(tool)) {
        case Tool::Shape: return tool->clone(false, false);
        case Tool::Ring: return DQSprite::create(getRingPicture(number));
        case Tool::Decoration: {
            if (!GRUtils::isAlphaWithThisPos(tool, event->touch->location, kClearAlpha)) return nullptr;
            // Both parts of the name take the same number, so decoration 3 loads
            // decorateTray03-03.png.
            DQSprite* copy =
                DQSprite::create(format("game/p005_nail/4decorate/decorateTray%02i-%02i.png", number, number));
            if (copy) copy->setUserTag(static_cast<float>(number));
            return copy;
        }
        default: return nullptr;
    }
}

// True only if a copy was being carried and was let go over the nails. In both cases the copy is
// no longer held afterwards.
bool P005::removeMovingNailTool(DQSprite* tool) {
    if (!movingNailTool_) return false;

    const bool isOnNail = isMoveToNailCheckArea(movingNailTool_->getPositionWorld());
    releaseMovingNailTool(tool, isOnNail);
    return isOnNail;
}

// Expects a copy to be held; both callers check for that first.
void P005::releaseMovingNailTool(const DQSprite* tool, bool hasLanded) {
    // Forgotten at once, or a quick next drag would catch it on its way back and carry the wrong thing.
    DQSprite* copy = std::exchange(movingNailTool_, nullptr);
    if (hasLanded) return removeNode(copy);
    // The copy is a child of the scene and the tool is not bound to be, so the way back goes
    // through world space. The copy then removes itself.
    copy->runAction(sequence(moveTo(kFlyBackSeconds, toNodeSpace(tool->getPositionWorld())), removeSelf()));
}
