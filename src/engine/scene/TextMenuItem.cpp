/*
 * Makes tappable labels that grow to 1.2 times their size while pressed, return to scale 1 on
 * release, and hand themselves to their callback when activated.
 */
#include "engine/scene/TextMenuItem.h"

namespace engine {
namespace {

constexpr float kPressedScale = 1.2f;

}  // namespace

TextMenuItem* TextMenuItem::create(const std::string& text, Callback onClick) {
    auto* item = makeAndInit<TextMenuItem>();
    item->setSystemFontSize(kFontSize);
    item->setString(text);
    item->onClick_ = std::move(onClick);
    return item;
}

void TextMenuItem::setPressed(bool pressed) { setScale(pressed ? kPressedScale : 1); }

void TextMenuItem::activate() {
    if (onClick_) onClick_(this);
}

}  // namespace engine
