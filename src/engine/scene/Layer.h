#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A node that groups others. It is placed by its lower left corner and scales and turns about its middle.
class Layer : public Node {
public:
    static Layer* create();
    Layer();

    /// Gives the layer the size of the window.
    bool init() override;
};

}  // namespace engine
