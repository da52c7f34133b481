#pragma once

#include "engine/core/Geometry.h"

namespace engine {

/// One finger, or the mouse while its button is down. Its points are in world space.
struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 previousLocation;
    Vec2 startLocation;
};

}  // namespace engine
