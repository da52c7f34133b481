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

    bool isStandard() const;
    /// Whether transparent black, drawn with it, leaves the target as it is.
    bool ignoresTransparentPixels(BlendEquation equation) const;
    /// Whether an opaque pixel, drawn with it, replaces what was there.
    bool coversWhereOpaque(BlendEquation equation) const;

    bool operator==(const Material&) const = default;
};

}  // namespace engine
