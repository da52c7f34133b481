/*
 * Docks a panel at the right edge, switches its tabs, mounts its carousel and slides it away and
 * back by a handle. Nothing is remembered here between calls: the handle's user string tells
 * whether the panel is in view, and the saved position of a node is the rest place that its slides
 * are reckoned from. So a panel is docked before it slides, and resetHandle comes before the first
 * flipHandle, whose answer then drives slide and makeRoom.
 */
#include "scenes/common/SideBar.h"

#include "app/Common.h"
#include "app/GRUtils.h"
#include "bridge/DQUtils.h"
#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "framework/DQSprite.h"
#include "scenes/common/MiniGameBase.h"

using namespace engine;

namespace {

constexpr int kCarouselZ = 10;
constexpr float kTrailingSpace = 140;
constexpr float kSweepDelay = 0.3f;
constexpr float kSweepSeconds = 0.5f;
constexpr int kHandleThrottleMs = 1000;
constexpr int kTabThrottleMs = 500;
// Lets resetHandle stop the handle's slide and leave its other actions running.
constexpr int kHandleSlideTag = 7601;

/// A handle's user string names what its next tap does.
struct HandleLook {
    const char* state;
    const char* picture;
};
constexpr HandleLook kPanelInView{"closeState", "game/p008_diy/bottom/close.png"};
constexpr HandleLook kPanelAway{"showState", "game/p008_diy/bottom/open.png"};

/// Between the place where a panel docks and the edge of the screen. Only a phone with a notch has one.
float notchMargin() { return Director::instance().getVisibleRect().maxX() - Common::getVisibleRect().maxX(); }

void takeLook(DQSprite* handle, const HandleLook& look) {
    handle->setUserString(look.state);
    handle->loadSpriteTexture(look.picture);
}

/// To a place rather than by a distance, so that a slide which cuts another short still ends where it should.
void slideTo(Node* node, Vec2 place) {
    // This ends every action of the node, not just an earlier slide.
    node->stopAllActions();
    node->runAction(moveTo(SideBar::kSlideSeconds, place));
}

/// Against its panel's slide, which would carry it under the notch.
void shiftHandle(DQSprite* handle, float distance) {
    // No earlier slide is stopped here. Turns are at least kHandleThrottleMs apart, 1000 against
    // the 300 milliseconds of a slide, so the last one is normally over.
    handle->runAction(
        tagged(kHandleSlideTag, moveTo(SideBar::kSlideSeconds, handle->getSavedPosition() - Vec2(distance, 0))));
}

}  // namespace

void SideBar::dock(DQSprite* panel) {
    if (!panel) return;

    // The position is that of the panel's middle: with the visible edge at 1200 and a width of
    // 300, x is 1050 and the right side lies on the edge.
    const float x = Common::getVisibleRect().maxX() - panel->getContentSize().width / 2;
    panel->setPositionWorld({x, panel->getPositionWorld().y});
    // Saved only after the move, because slide measures from the saved position.
    panel->saveCurrentProperties();
}

void SideBar::enterOrExit(MiniGameBase& screen, DQSprite* panel, bool enter) {
    if (enter) {
        Common::sound.play("Dressup:001");
        screen.playMakeToolEnterSeceneAni(panel, 0, false, {}, true, kSlideSeconds, "");
    } else {
        MiniGameBase::playMakeToolExitSceneAni(panel, false, {});
    }
    MiniGameBase::setEnabledWithSprite(panel, enter);
}

// ---- Tabs ----

void SideBar::bindTab(DQBase* tab, const DQBase::TouchCallback& onClick) {
    if (!tab) return;

    tab->noClickMoveEffect();
    // showTab hides every tab but the current one. Without this, the others could not be tapped.
    tab->setInvisibleTouchAble(true);
    tab->setOnClick(onClick);
}

void SideBar::bindTabs(Node* strip, const DQBase::TouchCallback& onClick) {
    if (!strip) return;

    for (int index = 0; Node * tab : strip->getChildren()) {
        // The tag is the child's place in the strip, and showTab and switchTab go by it. It is set
        // before the conversion, so a child that bindTab passes over still uses up an index.
        tab->setTag(index++);
        bindTab(DQBase::convertToDQBase(tab), onClick);
    }
}

void SideBar::showTab(Node* strip, int index) {
    if (!strip) return;
    for (Node* tab : strip->getChildren()) tab->setVisible(tab->getTag() == index);
}

bool SideBar::switchTab(const Node* tab, int& current) {
    if (!DQUtils::canClick("bottomClick", kTabThrottleMs) || tab->getTag() == current) return false;

    Common::sound.play("Dressup:003");
    current = tab->getTag();
    return true;
}

// ---- The carousel ----

void SideBar::removeCarousel(SelectUILayer*& carousel) {
    // The caller's pointer is null before the removal begins, so nothing that runs during it can
    // reach the old carousel.
    if (carousel) std::exchange(carousel, nullptr)->removeFromParent();
}

void SideBar::mountCarousel(SelectUILayer* carousel, DQLayer* window, const std::string& kind,
                            SelectUILayer::ItemCallback onPick, float leadingSpace) {
    if (!carousel || !window) return;

    // The carousel becomes a sibling of the window and not its child, so the window must already
    // have a parent.
    window->getParent()->addChild(carousel, kCarouselZ);
    carousel->setUserString(kind);
    carousel->setSelectLayerItemOnClick(std::move(onPick));
    carousel->setSelectLayerFirstLastSpace(leadingSpace, kTrailingSpace);
}

void SideBar::sweepOnce(SelectUILayer* carousel, bool& isFirstShow) {
    // The carousel is tested first, so a failed creation does not use up the one sweep.
    if (carousel && std::exchange(isFirstShow, false))
        carousel->playFromEndItemToStartItemAni(kSweepDelay, kSweepSeconds);
}

// ---- The handle ----

void SideBar::resetHandle(DQSprite* handle, const DQBase::TouchCallback& onClick) {
    if (!handle) return;

    handle->setEnabled(true, true);
    // The slide is stopped before the position is restored, or it would carry the handle off
    // again.
    handle->stopActionByTag(kHandleSlideTag);
    handle->restoreSavedPosition();
    takeLook(handle, kPanelInView);
    handle->setOnClick(onClick);
}

SideBar::Slide SideBar::flipHandle(DQSprite* handle, const char* awaySound) {
    if (!handle || !DQUtils::canClick("showOrHideSelectUI", kHandleThrottleMs)) return Slide::None;

    if (handle->getUserString() == kPanelInView.state) {
        takeLook(handle, kPanelAway);
        // With a notch of 40 and a panel 300 wide, the panel moves 340 to the right and the handle
        // 40 to the left within it, so on the screen the handle travels 300.
        shiftHandle(handle, notchMargin());
        if (awaySound) Common::sound.play(awaySound);
        return Slide::Away;
    }
    // A handle that resetHandle has not readied carries neither state, and its tap changes
    // nothing.
    if (handle->getUserString() != kPanelAway.state) return Slide::None;

    takeLook(handle, kPanelInView);
    shiftHandle(handle, 0);
    Common::sound.play("Dressup:001");
    return Slide::Back;
}

void SideBar::slide(DQSprite* panel, Slide way) {
    if (!panel || way == Slide::None) return;

    // The rest place is against the visible area, which ends before the screen does on a phone
    // with a notch. The width alone would leave a strip of the panel in view there.
    const float distance = way == Slide::Away ? panel->getContentSize().width + notchMargin() : 0;
    slideTo(panel, panel->getSavedPosition() + Vec2(distance, 0));
}

void SideBar::makeRoom(DQSprite* figure, Slide way) {
    if (!figure || way == Slide::None) return;
    slideTo(figure, way == Slide::Away ? centreStage(figure) : figure->getSavedPosition());
}

Vec2 SideBar::centreStage(const DQSprite* figure) {
    // moveTo works in the parent's coordinates, so the point is put together in world coordinates
    // and then converted.
    return figure->getParent()->toNodeSpace({GRUtils::getWinSizeMidPos().x, figure->getPositionWorld().y});
}
