#pragma once

#include <sys/types.h>

#include <string>

#include "engine/core/Color.h"
#include "support/TemporaryFolder.h"

/// An X server without a monitor (Xvfb), named by DISPLAY from the first use until the process ends.
class VirtualDisplay {
public:
    static VirtualDisplay& instance();

    /// What the display shows at a pixel counted from its top left corner.
    engine::Color3 pixel(int x, int y) const;

private:
    VirtualDisplay();
    ~VirtualDisplay();

    TemporaryFolder folder_;
    pid_t server_ = -1;
};
