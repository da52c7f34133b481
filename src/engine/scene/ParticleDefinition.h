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

    /// The most particles that live at once, and the screens that they cover together at their largest, at the
    /// emitter's own scale. Each stands well above the pack's largest (130 particles, and 0.66 screens of them), so
    /// that a file past either is damage, left out before its particles take a frame's time or memory.
    static constexpr float kMostParticles = 2000;
    static constexpr float kMostScreensCovered = 8;

    /// A missing or damaged file or picture is logged and gives null, and so is a file past the bounds above.
    static std::unique_ptr<ParticleDefinition> load(const std::string& file);

    /// The burst and those sent out over a life, up to the limit.
    float mostAlive() const;
    /// What they cover when each is at its largest, in screens of the world's size.
    float screensCovered() const;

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
