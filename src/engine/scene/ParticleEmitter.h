#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/BlendFunc.h"
#include "engine/scene/Node.h"
#include "engine/scene/ParticleDefinition.h"

namespace engine {

/// Sends out small pictures from its origin, as a property list describes (docs/formats/particles.md).
///
/// It starts active and runs while it is in a running scene and not paused. Its randomness is the engine's own.
class ParticleEmitter : public Node {
public:
    /// What a particle stays with once it has left a moving emitter.
    enum class PositionType {
        Free,      ///< The world (the default).
        Relative,  ///< The emitter's parent.
    };

    /// The most particles that live at once in all emitters together, and the screens that they cover at their
    /// largest through each emitter's scale: twice what one file may have. A particle that would pass either is left
    /// out, and its file named once.
    static constexpr float kMostLiving = 2 * ParticleDefinition::kMostParticles;
    static constexpr float kMostScreensLiving = 2 * ParticleDefinition::kMostScreensCovered;

    /// A missing or damaged file is logged and gives null.
    static ParticleEmitter* create(const std::string& file);

    explicit ParticleEmitter(std::unique_ptr<ParticleDefinition> definition);
    ~ParticleEmitter() override;

    /// True until its duration has passed or it is stopped.
    bool isActive() const { return active_; }
    /// Stops emitting; the particles under way live out their lives.
    void stopEmitting() { active_ = false; }
    /// Drops every particle and starts again.
    void resetSystem();
    int getParticleCount() const;

    /// On, it leaves its parent once it is inactive and its last particle has gone.
    bool isAutoRemoveOnFinish() const { return autoRemove_; }
    void setAutoRemoveOnFinish(bool autoRemove) { autoRemove_ = autoRemove; }
    PositionType getPositionType() const { return positionType_; }
    void setPositionType(PositionType type);
    const BlendFunc& getBlendFunc() const { return blend_; }
    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }

    void onEnter() override;
    void onExit() override;
    void update(float seconds) override;
    void draw(Renderer& renderer, const Affine& nodeToTarget) override;

private:
    struct Particle;

    Affine nodeToHome() const;
    void emitFor(float seconds);
    /// One particle, unless it would pass what all of them may be; `scale` is what the emitter makes an area in the
    /// world.
    void emit(Vec2 birthplace, float scale);
    float screensOf(float size, float scale) const;
    /// Adds the particle to what all of them count and cover, or takes it out, while the emitter is in the running
    /// scene.
    void count(const Particle& particle) const;
    void forget(const Particle& particle) const;

    std::unique_ptr<ParticleDefinition> definition_;
    std::string file_;  ///< Which its line names.
    std::vector<Particle> particles_;
    BlendFunc blend_;
    PositionType positionType_ = PositionType::Free;
    float elapsed_ = 0;
    float owed_ = 0;  ///< Particles due but not yet sent out.
    bool active_ = true;
    bool autoRemove_ = false;
};

}  // namespace engine
