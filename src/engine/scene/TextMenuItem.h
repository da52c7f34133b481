#pragma once

#include <functional>
#include <string>

#include "engine/scene/Label.h"

namespace engine {

/// One line of a TextMenu: a label that can be tapped.
class TextMenuItem : public Label {
public:
    using Callback = std::function<void(TextMenuItem* sender)>;

    static constexpr float kFontSize = 32;

    static TextMenuItem* create(const std::string& text, Callback onClick);

    /// Swells while a finger is on it.
    void setPressed(bool pressed);
    void activate();

private:
    Callback onClick_;
};

}  // namespace engine
