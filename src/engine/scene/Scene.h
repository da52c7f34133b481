#pragma once

#include "engine/scene/Layer.h"

namespace engine {

/// The root of what the director shows.
class Scene : public Layer {
public:
    static Scene* create();
};

}  // namespace engine
