#pragma once

#include <sys/types.h>

#include <string>

#include "engine/core/Color.h"
#include "support/TemporaryFolder.h"

namespace engine {
class Image;
}

/// An X server without a monitor (Xvfb), named by DISPLAY from the first use until the process ends.
class VirtualDisplay {
public:
    static VirtualDisplay& instance();

    /// What the display shows at a pixel counted from its top left corner.
    engine::Color3 pixel(int x, int y) const;
    /// How much of a picture, from 0 to 1, the display shows in its top left corner.
    double likenessTo(const engine::Image& picture) const;

private:
    VirtualDisplay();
    ~VirtualDisplay();

    std::string readScreen() const;

    TemporaryFolder folder_;
    pid_t server_ = -1;
};

/// Works the display's pointer, keyboard and windows. Answers the first line that it prints.
std::string xdotool(const std::string& commands);
/// Waits for the game's window, puts it in the display's top left corner with the keyboard, and answers its id.
std::string focusGameWindow();
