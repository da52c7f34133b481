#pragma once

#include "engine/render/BlendFunc.h"

namespace engine {

class Program;
class Texture;

/// What a shape is drawn with. Neighbours in the queue that share a material go to the device in one call.
struct Material {
    Texture* texture = nullptr;  ///< Null draws the vertex colours alone, whatever the program.
    Program* program = nullptr;  ///< Null is the standard program.
    BlendFunc blend = kBlendPremultiplied;

    bool operator==(const Material&) const = default;
};

}  // namespace engine
