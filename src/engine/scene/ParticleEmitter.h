#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/BlendFunc.h"
#include "engine/scene/Node.h"

namespace engine {

struct ParticleDefinition;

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
    void update(float seconds) override;
    void draw(Renderer& renderer, const Affine& nodeToTarget) override;

private:
    struct Particle;

    Affine nodeToHome() const;
    void emitFor(float seconds);
    void emit(Vec2 birthplace);

    std::unique_ptr<ParticleDefinition> definition_;
    std::vector<Particle> particles_;
    BlendFunc blend_;
    PositionType positionType_ = PositionType::Free;
    float elapsed_ = 0;
    float owed_ = 0;  ///< Particles due but not yet sent out.
    bool active_ = true;
    bool autoRemove_ = false;
};

}  // namespace engine
