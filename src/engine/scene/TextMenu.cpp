/*
 * Follows touches over the menu's items and activates the one under a lifting finger. The listener
 * made in init feeds itemAt into press, which keeps pressed_ and the item's look in step.
 */
#include "engine/scene/TextMenu.h"

#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

// Hiding an ancestor hides the item too; the null above the root counts as shown.
bool isShown(const Node* node) { return !node || (node->isVisible() && isShown(node->getParent())); }

}  // namespace

TextMenu* TextMenu::create(const std::vector<TextMenuItem*>& items) {
    auto* menu = makeAndInit<TextMenu>();
    for (TextMenuItem* item : items) menu->addChild(item);
    return menu;
}

bool TextMenu::init() {
    auto* listener = make<TouchListener>();
    listener->swallows = true;
    listener->began = [this](const Touch& touch) {
        // A second touch is turned away while an item is pressed.
        if (pressed_) return false;
        press(itemAt(touch.location));
        return pressed_.get() != nullptr;
    };
    listener->moved = [this](const Touch& touch) { press(itemAt(touch.location)); };
    listener->cancelled = [this](const Touch&) { press(nullptr); };
    listener->ended = [this](const Touch&) {
        // press(nullptr) clears pressed_, so this reference remembers the item and keeps it alive
        // through its callback.
        const Ref<TextMenuItem> item = pressed_;
        press(nullptr);
        if (item) item->activate();
    };
    Director::instance().events().addListener(listener, this);
    return Layer::init();
}

TextMenuItem* TextMenu::itemAt(Vec2 worldPoint) const {
    // Bounding boxes are in the menu's space. Where items overlap, the first child wins.
    const Vec2 point = toNodeSpace(worldPoint);
    for (Node* child : getChildren()) {
        auto* item = dynamic_cast<TextMenuItem*>(child);
        if (item && isShown(item) && item->getBoundingBox().contains(point)) return item;
    }
    return nullptr;
}

void TextMenu::press(TextMenuItem* item) {
    if (pressed_) pressed_->setPressed(false);
    pressed_ = item;
    if (pressed_) pressed_->setPressed(true);
}

}  // namespace engine
