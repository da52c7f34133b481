/*
 * Gives the gesture hooks a button's behaviour: press and click animations, a click sound and a
 * title. Each kind of animation runs under its own tag, so that one can be stopped when another
 * needs the node. Scales are counted from the saved scale, taken once the entering transition has
 * finished. With PressSquash a touch squashes the button, and lifting or sliding off makes it
 * bounce; pressed_ remembers which is due. With Pulse a click throbs, and the idle animation
 * starts again afterwards.
 */
#include "framework/DQButton.h"

#include <cmath>

#include "bridge/DQUtils.h"
#include "engine/action/Actions.h"
#include "engine/scene/Label.h"

using namespace engine;

namespace {

constexpr int kPulseTag = 6387;
constexpr int kIdleTag = 6388;
constexpr int kJumpTag = 6389;
constexpr int kSquashTag = 6390;
constexpr int kBounceTag = 6391;

/// The length of each step of a pulse, a squash or a bounce.
constexpr float kBeat = 0.1f;
constexpr float kIdlePulsePause = 5;
constexpr int kTitleZ = 1;

}  // namespace

DQButton* DQButton::create() { return makeAndInit<DQButton>(); }

DQButton* DQButton::create(const std::string& file) {
    auto* button = make<DQButton>();
    return button->initWithFile(file) ? button : nullptr;
}

DQButton::DQButton() { keepContentSize(true); }

void DQButton::onEnterTransitionDidFinish() {
    DQSpriteImageView::onEnterTransitionDidFinish();
    // Must come before the idle animation, whose steps are worked out from the saved scale.
    saveCurrentScale();
    playNormalAni();
    // Covers a type that was set, or taken from the default, before the button came on the stage.
    if (clickAniType_ == ClickAniType::PressSquash) setMoveAble(true);
}

void DQButton::setClickAniType(ClickAniType type) {
    clickAniType_ = type;
    // Only a move-able node hears of the finger sliding off it.
    if (type == ClickAniType::PressSquash && isRunning()) setMoveAble(true);
}

void DQButton::setNormalAniType(NormalAniType type) {
    normalAniType_ = type;
    // Off the stage the type is just stored; onEnterTransitionDidFinish starts it once the scale
    // is known.
    if (isRunning()) playNormalAni();
}

void DQButton::describe(NodeInfo& info) const {
    DQSpriteImageView::describe(info);
    if (title_ && title_->isVisible()) info.text = title_->getString();
}

// ---- Touches ----

bool DQButton::doEventTouchAble(Node* node, DQTouchEvent* event) {
    if (clickAniType_ != ClickAniType::PressSquash) return DQBase::doEventTouchAble(node, event);

    // The idle animation also drives the scale and would work against the squash.
    stopActionByTag(kIdleTag);
    squash();
    const bool accepted = DQBase::doEventTouchAble(node, event);
    // No end will follow a touch that was refused or dropped here.
    if (!accepted || !holdsTouch()) unsquash();
    return accepted;
}

bool DQButton::doEventWillMoveTo(Node* node, DQTouchEvent* event) {
    if (clickAniType_ != ClickAniType::PressSquash) return DQBase::doEventWillMoveTo(node, event);

    // Checked at each move, so sliding off and back on bounces and squashes the button again.
    const bool inside = containsTouchLocation(event->touch);
    if (inside && !pressed_) {
        squash();
    } else if (!inside && pressed_) {
        bounce(throb(1.12f, 1.05f));
    }
    DQBase::doEventWillMoveTo(node, event);
    // Refusing the move keeps the button in its place and makes drag() skip doEventMoving. The
    // base hook is still called, but its answer is not used.
    return false;
}

void DQButton::doEventClick(Node* node, DQTouchEvent* event) {
    // While a pulse is running the click is dropped whole: no sound and no click hook.
    if (clickAniType_ == ClickAniType::Pulse && !playClickAniScale()) return;
    if (!clickSoundName_.empty()) DQUtils::playEffect(clickSoundName_);
    DQBase::doEventClick(node, event);
}

void DQButton::doEventTouchEnded(Node* node, DQTouchEvent* event) {
    // If the finger has slid off, the bounce has already been played and pressed_ is false.
    if (pressed_) {
        bounce(
            sequence(swell(0.07f, 1.2f), swell(0.08f, 1.1f), swell(0.09f, 1.05f), call([this] { playNormalAni(); })));
    }
    DQBase::doEventTouchEnded(node, event);
}

// ---- Animations ----

/// Grows by the factor, and comes back in one beat.
Action* DQButton::swell(float duration, float factor) const {
    // Both targets are absolute, so repeated swells do not add up: with a saved scale of 0.5 and a
    // factor of 1.2 it goes to 0.6 and back to 0.5.
    return sequence(scaleTo(duration, getSavedScale() * factor), scaleTo(kBeat, getSavedScale()));
}

/// Three swells, each smaller than the last.
Action* DQButton::throb(float second, float third) const {
    return sequence(swell(kBeat, 1.2f), swell(kBeat, second), swell(kBeat, third));
}

bool DQButton::playClickAniScale() {
    // An action under this tag means that the last pulse has not finished.
    if (getActionByTag(kPulseTag)) return false;

    stopActionByTag(kIdleTag);
    stopActionByTag(kJumpTag);
    runAction(tagged(kPulseTag, sequence(throb(1.15f, 1.1f), call([this] { playNormalAni(); }))));
    return true;
}

void DQButton::playNormalAni() {
    stopActionByTag(kIdleTag);
    // Type None yields no animation, and then stopping the old one is all that happens.
    if (Action* round = makeIdleAnimation()) runAction(tagged(kIdleTag, repeatForever(round)));
}

Action* DQButton::makeIdleAnimation() const {
    const float rest = getSavedScale();
    switch (normalAniType_) {
        // One round lasts 5.6 seconds: the pause of 5 and three swells of two beats each.
        case NormalAniType::Pulse: return sequence(delay(kIdlePulsePause), throb(1.15f, 1.1f));
        case NormalAniType::Breathe: return sequence(scaleTo(1, rest * 0.8f), scaleTo(1, rest));
        // Width and height take turns at 95 percent, so one is full while the other is low.
        case NormalAniType::Squash: return sequence(scaleTo(1, rest * 0.95f, rest), scaleTo(1, rest, rest * 0.95f));
        default: return nullptr;
    }
}

void DQButton::playJumpAni() {
    stopActionByTag(kIdleTag);
    const auto hop = [](float height) { return moveBy(0.3f, {0, height}); };
    // The four hops add up to zero, 5 up, back, 5 down and back, so the button does not drift
    // however often they repeat.
    Action* bob = sequence(hop(5), hop(-5), hop(-5), hop(5));
    runAction(tagged(kJumpTag, repeatForever(sequence(repeat(bob, 3), delay(3)))));
}

void DQButton::squash() {
    pressed_ = true;
    // A bounce still running from the last press would pull the scale away from the squash.
    stopActionByTag(kBounceTag);
    runAction(tagged(kSquashTag, scaleTo(kBeat, getSavedScale() * 1.1f, getSavedScale() * 0.8f)));
}

// Goes back without a bounce: the scale is set outright, after the squash has been stopped so that
// it cannot change it again.
void DQButton::unsquash() {
    pressed_ = false;
    stopActionByTag(kSquashTag);
    setScale(getSavedScale());
    playNormalAni();
}

void DQButton::bounce(Action* animation) {
    pressed_ = false;
    stopActionByTag(kBounceTag);
    runAction(tagged(kBounceTag, animation));
}

// ---- The title ----

void DQButton::setTitle(const std::string& text) {
    Label* title = checkLabelControl();
    title->setString(text);
    title->setVisible(!text.empty());
}

void DQButton::setTitle(const std::string& text, const std::string& fontFile, float fontSize, Color3 color) {
    if (!title_) adoptTitle(Label::createWithTrueType(text, fontFile, fontSize), color);
}

void DQButton::setTitleSystemFont(const std::string& text, const std::string& fontName, float fontSize, Color3 color) {
    if (!title_) adoptTitle(Label::createWithSystemFont(text, fontName, fontSize), color);
}

void DQButton::setTitleFont(const std::string& fontFile) {
    Label* title = checkLabelControl();
    // The configuration is replaced as a whole, so the present size is carried over.
    title->setTrueTypeConfig({fontFile, title->getTrueTypeConfig().fontSize});
}

void DQButton::setTitleFontSize(float size) {
    Label* title = checkLabelControl();
    const std::string& fontFile = title->getTrueTypeConfig().fontFile;
    // No font file means that the title uses a system font, which has a setter of its own.
    if (fontFile.empty()) {
        title->setSystemFontSize(size);
    } else {
        // Fractions are dropped: 24.7 becomes 24.
        title->setTrueTypeConfig({fontFile, std::trunc(size)});
    }
}

void DQButton::setTitleColor(Color3 color) { checkLabelControl()->setColor(color); }

Label* DQButton::checkLabelControl() {
    if (!title_) {
        adoptTitle(Label::create(), kWhite);
        title_->setVisible(false);
    }
    return title_;
}

void DQButton::adoptTitle(Label* label, Color3 textColor) {
    // title_ stays null when the label could not be made, so a later call can try again.
    if (!label) return;
    title_ = label;
    label->setTextColor(withAlpha(textColor));
    label->setAnchorPoint(kAnchorMiddle);
    // The middle of the content size as it is now, when the label is added.
    label->setPosition(getContentSize().middle());
    getProtectedNode()->addChild(label, kTitleZ);
}
