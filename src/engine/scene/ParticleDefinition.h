#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Texture.h"

namespace engine {

/// What a particle file says; docs/formats/particles.md explains each field.
struct ParticleDefinition {
    /// A value that each particle draws for itself.
    struct Range {
        float low = 0;
        float high = 0;

        float pick() const;
    };

    /// A missing or damaged file or picture is logged and gives null.
    static std::unique_ptr<ParticleDefinition> load(const std::string& file);

    Ref<Texture> texture;
    float duration = 0;  ///< Negative is forever.
    int burst = 0;
    float rate = 0;
    int limit = 0;
    Size area;
    Range radius;
    Range life;
    Range direction;
    Range speed;
    Vec2 gravity;
    float drag = 0;
    Range size;
    float endScale = 1;
    Range rotation;
    Range spin;
    std::vector<Color4> colors;
    float fadeIn = 0;
    float fadeOut = 0;
    float glow = 0;
};

}  // namespace engine
