/*
 * Slides two rows of buttons out from a main button and back. The rows are lists of tags, and the
 * buttons are looked up by tag at each move, so a tag without a button is skipped. `_openMenu` and
 * `_closeMenu` set `opened_`, move both rows and then refresh the main button's picture; the
 * public operations add the checks and the report to the callback. Nothing moves without a main
 * button. Row buttons are created at 0, 0 and get their real places when the rows are next closed
 * or opened, as `onEnter` does.
 */
#include "layout/KVPopupMenu.h"

#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "framework/DQButton.h"

using namespace engine;

namespace {

// Marks the slides, so that one can be stopped without touching a button's other actions.
constexpr int kSlideActionTag = 9681;
constexpr float kSlideSeconds = 0.2f;
// Longer than a slide, so that a removed button is home before it goes.
constexpr float kRemoveDelay = 0.5f;

void slide(Node* button, Action* action) {
    // A quick second click can come in the middle of a slide; two moves at once would fight over
    // the button's position.
    button->stopActionByTag(kSlideActionTag);
    button->runAction(tagged(kSlideActionTag, action));
}

}  // namespace

KVPopupMenu* KVPopupMenu::create(const TouchCallback& onClick) { return makeAndInit<KVPopupMenu>(onClick); }

bool KVPopupMenu::init(const TouchCallback& onClick) {
    if (!KVToolbar::init(onClick)) return false;

    // The menu looks at every touch, and takes none.
    setClickAble(true);
    noClickMoveEffect();
    setTouchSwallowsTouches(false);
    // The rectangle spans the window, because a touch beside the buttons has to be noticed too.
    setCustomizeTouchRect({{}, Director::instance().getWindowSize()}, false);
    setOnTouchAble([this](Node*, DQTouchEvent* event) {
        // A touch on the main button is left to that button: if the menu closed here first, the
        // click would toggle it open again.
        if (autoCloses_ && !hitsButton(event->touch)) closeMenu(true, false);
        return false;
    });
    return true;
}

/// A row button can lie at a negative z, and then hears of a touch only after the menu has.
bool KVPopupMenu::hitsButton(const Touch* touch) const {
    return std::ranges::any_of(getChildren(), [touch](Node* child) {
        const auto* button = dynamic_cast<DQButton*>(child);
        // Hidden row buttons do not count, although they still have a place behind the main
        // button.
        return button && button->isVisible() && button->containsTouchLocation(touch);
    });
}

DQButton* KVPopupMenu::setMainButton(const std::string& file, float x, float y, int tag, float scale,
                                     const char* pressedSuffix, const char* pressedFile, int z, int touchPriority) {
    mainTag_ = tag;
    DQButton* button = addButton(file, x, y, tag, scale, pressedSuffix, pressedFile, z, touchPriority);
    // The size as seen, scale included, because `stepAlong` spaces the rows by it. A picture 100
    // wide at scale 0.5 counts as 50.
    if (button) mainSize_ = button->getContentSize() * button->getScale();
    return button;
}

DQButton* KVPopupMenu::addHorizontalButton(const std::string& file, int tag, float scale, const char* pressedSuffix,
                                           const char* pressedFile, int touchPriority) {
    // The order of adding is the order in the row, counted outwards from the main button.
    horizontal_.all.push_back(tag);
    return addButton(file, 0, 0, tag, scale, pressedSuffix, pressedFile, 0, touchPriority);
}

DQButton* KVPopupMenu::addVerticalButton(const std::string& file, int tag, float scale, const char* pressedSuffix,
                                         const char* pressedFile, int touchPriority) {
    vertical_.all.push_back(tag);
    return addButton(file, 0, 0, tag, scale, pressedSuffix, pressedFile, 0, touchPriority);
}

DQButton* KVPopupMenu::addFixedHorizontalButton(const std::string& file, int tag, float scale,
                                                const char* pressedSuffix, const char* pressedFile, int touchPriority) {
    // A fixed button is in both lists: `fixed` gives its place while the menu is closed, `all` its
    // place while it is open. The first fixed button added third in its row rests one step out and
    // opens to three.
    horizontal_.fixed.push_back(tag);
    return addHorizontalButton(file, tag, scale, pressedSuffix, pressedFile, touchPriority);
}

DQButton* KVPopupMenu::addFixedVerticalButton(const std::string& file, int tag, float scale, const char* pressedSuffix,
                                              const char* pressedFile, int touchPriority) {
    vertical_.fixed.push_back(tag);
    return addVerticalButton(file, tag, scale, pressedSuffix, pressedFile, touchPriority);
}

DQButton* KVPopupMenu::setVerticalMoreGameButton(const std::string& file, int tag, float scale,
                                                 const char* pressedSuffix, const char* pressedFile, int /*z*/,
                                                 int touchPriority) {
    return addFixedVerticalButton(file, tag, scale, pressedSuffix, pressedFile, touchPriority);
}

void KVPopupMenu::removeItem(int tag) {
    // The reference keeps the button alive through the callback that `closeMenu` reports to.
    const Ref<DQButton> button = getButtonByTag(tag);
    if (!button) return;

    if (opened_) {
        closeMenu(true, false);
        button->runAction(sequence(delay(kRemoveDelay), removeSelf()));
    } else {
        button->removeFromParent();
    }
    // The tags go last, because `closeMenu` slides home only the buttons that are still listed.
    for (std::vector<int>* tags : {&horizontal_.all, &vertical_.all, &horizontal_.fixed, &vertical_.fixed}) {
        if (const int index = getTagIndex(*tags, tag); index >= 0) tags->erase(tags->begin() + index);
    }
}

void KVPopupMenu::setMainButtonTag(int tag) {
    mainTag_ = tag;
    closeRows(true);
}

void KVPopupMenu::setHorizontalButtonTags(const std::vector<int>& tags) {
    // The fixed tags are kept, and still decide which buttons stay in sight.
    horizontal_.all = tags;
    closeMenu(Row::Horizontal, true);
}

void KVPopupMenu::setVerticalButtonTags(const std::vector<int>& tags) {
    vertical_.all = tags;
    closeMenu(Row::Vertical, true);
}

int KVPopupMenu::getTagIndex(const std::vector<int>& tags, int tag) {
    const auto found = std::ranges::find(tags, tag);
    return found == tags.end() ? -1 : static_cast<int>(found - tags.begin());
}

void KVPopupMenu::openMenu(bool notify) {
    if (!opened_) toggleMenu(notify);
}

void KVPopupMenu::closeMenu(bool notify, bool force) {
    if (!force && !opened_) return;
    // A forced close also runs on a closed menu and puts its rows back in place.
    _closeMenu(!force);
    if (notify) reportMainClick();
}

void KVPopupMenu::toggleMenu(bool notify) {
    if (opened_) {
        _closeMenu(true);
    } else {
        _openMenu();
    }
    if (notify) reportMainClick();
}

void KVPopupMenu::reportMainClick() {
    // Calls the base version on purpose: the override in this class would toggle the menu once
    // more.
    if (DQButton* main = getButtonByTag(mainTag_)) KVToolbar::onMenuButtonClick(main, nullptr);
}

void KVPopupMenu::onMenuButtonClick(Node* button, DQTouchEvent* event) {
    // Toggles without a report, since the base call below already passes the click on. By then the
    // menu has changed its state.
    if (button->getTag() == mainTag_) toggleMenu(false);
    KVToolbar::onMenuButtonClick(button, event);
}

void KVPopupMenu::onEnter() {
    KVToolbar::onEnter();
    if (opened_) {
        _closeMenu(false);
    } else {
        closeRows(true);
    }
}

/// From one button of the row to the next, away from the nearer edge of the window.
Vec2 KVPopupMenu::stepAlong(Row row, const DQButton& main) const {
    const Vec2 place = toWorldSpace(main.getPosition());
    const Vec2 middle = Director::instance().getWindowSize().middle();
    const auto space = static_cast<float>(buttonSpace_);
    // With a main button 80 wide at x 900, a space of 10 and a window 960 wide, the step is 90 to
    // the left. A button exactly in the middle counts as left or low, and its rows go right or up.
    if (row == Row::Horizontal) return Vec2{space + mainSize_.width, 0} * (place.x <= middle.x ? 1 : -1);
    return Vec2{0, space + mainSize_.height} * (place.y <= middle.y ? 1 : -1);
}

void KVPopupMenu::_openMenu() {
    const DQButton* main = getButtonByTag(mainTag_);
    if (opened_ || !main) return;

    opened_ = true;
    for (const Row row : {Row::Horizontal, Row::Vertical}) openMenu(row, stepAlong(row, *main), false);
    refreshMainItem();
}

void KVPopupMenu::_closeMenu(bool animated) {
    opened_ = false;
    // The rows need only `animated`, but `refreshMainItem` reads `opened_`, so the flag has to
    // change before it runs.
    closeRows(!animated);
    refreshMainItem();
}

void KVPopupMenu::closeRows(bool immediate) {
    closeMenu(Row::Horizontal, immediate);
    closeMenu(Row::Vertical, immediate);
}

void KVPopupMenu::openMenu(Row row, Vec2 step, bool immediate) {
    const DQButton* main = getButtonByTag(mainTag_);
    if (!main) return;

    Vec2 position = main->getPosition();
    for (const int tag : tagsOf(row).all) {
        DQButton* button = getButtonByTag(tag);
        // Skipped before the step is added, so a missing button leaves no gap in the open row.
        if (!button) continue;
        position += step;
        if (immediate) {
            button->stopActionByTag(kSlideActionTag);
            button->setVisible(true);
            button->setPosition(position);
        } else {
            // The button is shown before it moves, or the slide would not be seen.
            slide(button, sequence(show(), backOut(moveTo(kSlideSeconds, position))));
        }
    }
}

void KVPopupMenu::closeMenu(Row row, bool immediate) {
    const DQButton* main = getButtonByTag(mainTag_);
    if (!main) return;

    int z = main->getLocalZOrder();
    for (const int tag : tagsOf(row).all) {
        // Each button lies one level below the one before it, and all below the main button: with
        // that at 0 they get -1, -2 and so on. The levels are applied only by an immediate close.
        --z;
        DQButton* button = getButtonByTag(tag);
        if (!button) continue;

        // A tag that is not fixed has index -1 and so 0 steps, which puts the button right behind
        // the main one. The first fixed tag rests 1 step out, the second 2.
        const int stepsOut = getTagIndex(tagsOf(row).fixed, tag) + 1;
        const bool staysInSight = stepsOut > 0;
        const Vec2 position = main->getPosition() + stepAlong(row, *main) * static_cast<float>(stepsOut);
        if (immediate) {
            button->stopActionByTag(kSlideActionTag);
            if (!staysInSight) button->setVisible(false);
            button->setPosition(position);
            button->setLocalZOrder(z);
        } else {
            // Hiding comes after the move, so the button is seen sliding home. A fixed button gets
            // no hiding step.
            slide(button, sequence(moveTo(kSlideSeconds, position), staysInSight ? nullptr : hide()));
        }
    }
}

void KVPopupMenu::refreshMainItem() {
    DQButton* main = getButtonByTag(mainTag_);
    if (!main) return;

    if (opened_) {
        main->loadSpriteTextureAddSuffix("_", "opened", false);
    } else {
        main->loadSpriteTextureRemoveSuffix("_", false);
    }
}
