// The mixin's one-call animations and its rest state.

#include "engine/action/Actions.h"
#include "framework/DQActions.h"
#include "framework/DQBase.h"

using namespace engine;

namespace {

/// What all the nodes of one fade have in common.
struct Fade {
    float duration;
    float wait;
    bool stopActions;

    void runTo(Node& node, int opacity, std::uint8_t savedOpacity, bool reveal) const {
        if (stopActions) node.stopAllActions();

        auto target = static_cast<std::uint8_t>(opacity);
        if (opacity == DQBase::kCurrentOpacity) target = node.getOpacity();
        if (opacity == DQBase::kSavedOpacity) target = savedOpacity;
        if (opacity < 0) node.setOpacity(0);
        node.runAction(sequence(delay(wait), reveal ? show() : nullptr, fadeTo(duration, target)));
    }

    void runOut(Node& node, bool conceal) const {
        if (stopActions) node.stopAllActions();
        node.runAction(sequence(delay(wait), fadeOut(duration), conceal ? hide() : nullptr));
    }
};

}  // namespace

// ---- Fades ----

/// A layer that does not cascade has nothing of its own to fade.
bool DQBase::isFadedThroughChildren() const {
    return getDQInstanceType() == DQInstanceType::Layer && !node_->cascadesOpacity();
}

void DQBase::runActionFadeTo(float duration, int opacity, float delay, bool show, int depth, bool stopActions) {
    const Fade fade{duration, delay, stopActions};
    if (!isFadedThroughChildren()) {
        fade.runTo(*node_, opacity, saved_.opacity, show);
    } else if (show && !node_->isVisible()) {
        node_->runAction(sequence(engine::delay(delay), engine::show()));
    }
    if (node_->cascadesOpacity()) return;

    const bool showChild = show && depth > 0;
    visitChildren(
        [&](DQBase& child) { child.runActionFadeTo(duration, opacity, delay, showChild, depth - 1, stopActions); },
        [&](Node& child) { fade.runTo(child, opacity, kOpaque, showChild); });
}

void DQBase::runActionFadeIn(float duration, float delay, bool show, int depth, bool stopActions) {
    setOpacityAndChildren(0);
    runActionFadeTo(duration, kOpaque, delay, show, depth, stopActions);
}

void DQBase::runActionFadeInCurrentOpacity(float duration, float delay, bool show, int depth, bool stopActions) {
    runActionFadeTo(duration, kCurrentOpacity, delay, show, depth, stopActions);
}

void DQBase::runActionFadeInSavedOpacity(float duration, float delay, bool show, int depth, bool stopActions) {
    runActionFadeTo(duration, kSavedOpacity, delay, show, depth, stopActions);
}

void DQBase::runActionFadeOut(float duration, float delay, bool hide, int depth, bool stopActions) {
    const Fade fade{duration, delay, stopActions};
    if (!isFadedThroughChildren()) {
        fade.runOut(*node_, hide);
    } else if (hide) {
        node_->runAction(sequence(engine::delay(delay + duration), engine::hide()));
    }
    if (node_->cascadesOpacity()) return;

    const bool hideChild = hide && depth > 0;
    visitChildren([&](DQBase& child) { child.runActionFadeOut(duration, delay, hideChild, depth - 1, stopActions); },
                  [&](Node& child) {
                      if (child.isVisible()) fade.runOut(child, hideChild);
                  });
}

// ---- Moves and delays ----

Action* DQBase::runActionMoveTo(float duration, Vec2 position, float delay) {
    Action* move = moveTo(duration, position);
    return node_->runAction(delay > 0 ? sequence(engine::delay(delay), move) : move);
}

Action* DQBase::runActionMoveIn(float duration, Vec2 offset, float delay) {
    const Vec2 home = node_->getPosition();
    node_->setPosition(home + offset);
    node_->setVisible(false);
    return node_->runAction(sequence(engine::delay(delay), show(), moveTo(duration, home)));
}

Action* DQBase::runActionMoveOut(float duration, Vec2 offset, float delay) {
    const Vec2 home = node_->getPosition();
    return node_->runAction(sequence(engine::delay(delay), moveTo(duration, home + offset), hide(), moveTo(0, home)));
}

Action* DQBase::runActionDelayRemoveSelf(float delay) {
    return node_->runAction(sequence(engine::delay(delay), removeSelf()));
}

Action* DQBase::runActionDelay(float delay, std::function<void()> callback) {
    return node_->runAction(after(delay, std::move(callback)));
}

Action* DQBase::runActionRepeat(float delay, unsigned count, std::function<void()> callback) {
    return node_->runAction(repeat(after(delay, std::move(callback)), static_cast<int>(count)));
}

Action* DQBase::runActionRepeatForever(float delay, std::function<void()> callback) {
    return node_->runAction(repeatForever(after(delay, std::move(callback))));
}

// ---- The rest state ----

void DQBase::saveCurrentProperties() {
    saveCurrentPosition();
    saveCurrentRotation();
    saveCurrentScale();
    saveCurrentZOrder();
    saveCurrentGlobalZOrder();
    saveCurrentVisible();
    saveCurrentEnabled();
    saveCurrentOpacity();
}

void DQBase::saveCurrentEnabled(bool recursive) {
    saved_.enabled = enabled_;
    if (recursive) forEachMixinChild([](DQBase& child) { child.saveCurrentEnabled(true); });
}

void DQBase::setSavedEnabled(bool enabled, bool recursive) {
    saved_.enabled = enabled;
    if (recursive) forEachMixinChild([enabled](DQBase& child) { child.setSavedEnabled(enabled); });
}

void DQBase::restoreSavedEnabled(bool recursive) {
    setEnabled(saved_.enabled, false);
    if (recursive) forEachMixinChild([](DQBase& child) { child.restoreSavedEnabled(true); });
}

void DQBase::restoreSavedPosition(float duration) {
    if (duration > 0) {
        node_->runAction(moveTo(duration, saved_.position));
    } else {
        node_->setPosition(saved_.position);
    }
}

void DQBase::restoreSavedPosition(float duration, bool enabledWhileMoving, bool enabledAfter, bool recursive,
                                  float delay, std::function<void()> callback) {
    node_->runAction(sequence(DQActionSetEnabled::create(enabledWhileMoving, recursive), engine::delay(delay),
                              moveTo(duration, saved_.position), DQActionSetEnabled::create(enabledAfter, recursive),
                              call(std::move(callback))));
}

void DQBase::restoreSavedRotation(float duration) {
    if (duration > 0) {
        node_->runAction(rotateTo(duration, saved_.rotation));
    } else {
        node_->setRotation(saved_.rotation);
    }
}

void DQBase::restoreSavedScale(float duration) {
    if (duration > 0) {
        node_->runAction(scaleTo(duration, saved_.scale.x, saved_.scale.y));
    } else {
        node_->setScale(saved_.scale.x, saved_.scale.y);
    }
}

void DQBase::restoreSavedOpacity(float duration) {
    if (duration > 0) {
        node_->runAction(fadeTo(duration, saved_.opacity));
    } else {
        node_->setOpacity(saved_.opacity);
    }
}
