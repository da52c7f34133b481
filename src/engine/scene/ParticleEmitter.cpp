#include "engine/scene/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ParticleDefinition.h"

namespace engine {

struct ParticleEmitter::Particle {
    Vec2 birthplace;  ///< Where the emitter stood, in the space that the particle stays with.
    Vec2 offset;      ///< From there, in the emitter's own units and directions.
    Vec2 velocity;
    float size;
    float rotation;
    float spin;
    Color4 color;
    float life;
    float age = 0;

    Quad toQuad(const ParticleDefinition& definition, Vec2 origin, float opacity) const;
};

Quad ParticleEmitter::Particle::toQuad(const ParticleDefinition& definition, Vec2 origin, float opacity) const {
    const float spent = age / life;
    if (spent < definition.fadeIn) opacity *= spent / definition.fadeIn;
    if (1 - spent < definition.fadeOut) opacity *= (1 - spent) / definition.fadeOut;
    Color4 tint = premultiplied(color.rgb(), static_cast<uint8_t>(opacity * color.a));
    // With less alpha than colour, ordinary blending adds light.
    tint.a = static_cast<uint8_t>(tint.a * (1 - definition.glow));

    const Size picture = definition.texture->getContentSize();
    const float width = size * mix(1.0f, definition.endScale, spent);
    const float angle = -toRadians(rotation + spin * age);
    const Vec2 across = Vec2(std::cos(angle), std::sin(angle)) * (width / 2);
    const Vec2 up = Vec2(-across.y, across.x) * (picture.height / picture.width);
    const Vec2 middle = origin + offset;
    return {{middle - across - up, tint, {0, 1}},
            {middle + across - up, tint, {1, 1}},
            {middle - across + up, tint, {0, 0}},
            {middle + across + up, tint, {1, 0}}};
}

ParticleEmitter* ParticleEmitter::create(const std::string& file) {
    std::unique_ptr<ParticleDefinition> definition = ParticleDefinition::load(file);
    return definition ? make<ParticleEmitter>(std::move(definition)) : nullptr;
}

ParticleEmitter::ParticleEmitter(std::unique_ptr<ParticleDefinition> definition) : definition_(std::move(definition)) {
    resetSystem();
}

ParticleEmitter::~ParticleEmitter() = default;

void ParticleEmitter::resetSystem() {
    particles_.clear();
    elapsed_ = 0;
    owed_ = static_cast<float>(definition_->burst);
    active_ = true;
}

int ParticleEmitter::getParticleCount() const { return static_cast<int>(particles_.size()); }

void ParticleEmitter::setPositionType(PositionType type) {
    const Affine homeToNode = nodeToHome().inverse();
    positionType_ = type;
    const Affine toNewHome = nodeToHome() * homeToNode;
    for (Particle& particle : particles_) particle.birthplace = toNewHome.apply(particle.birthplace);
}

/// Into the space that particles stay with.
Affine ParticleEmitter::nodeToHome() const {
    return positionType_ == PositionType::Free ? getNodeToWorld() : getNodeToParent();
}

void ParticleEmitter::onEnter() {
    Node::onEnter();
    // Here and not at birth, so that it still runs after a removal with cleanup.
    scheduleUpdate();
}

void ParticleEmitter::update(float seconds) {
    const float slowing = std::exp(-definition_->drag * seconds);
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + definition_->gravity * seconds) * slowing;
        particle.offset += particle.velocity * seconds;
    }
    if (active_) emitFor(seconds);
    std::erase_if(particles_, [](const Particle& particle) { return !(particle.age < particle.life); });

    if (autoRemove_ && !active_ && particles_.empty()) removeFromParent();
}

void ParticleEmitter::emitFor(float seconds) {
    const ParticleDefinition& definition = *definition_;
    const bool ends = definition.duration >= 0 && elapsed_ + seconds >= definition.duration;
    owed_ += definition.rate * (ends ? definition.duration - elapsed_ : seconds);
    elapsed_ += seconds;
    active_ = !ends;

    const Vec2 birthplace = nodeToHome().apply(Vec2());
    for (; owed_ >= 1 && getParticleCount() < definition.limit; --owed_) emit(birthplace);
    // What the limit held back is not made up for later.
    owed_ -= std::floor(owed_);
}

void ParticleEmitter::emit(Vec2 birthplace) {
    const ParticleDefinition& definition = *definition_;
    Random& random = Random::shared();
    const float angle = toRadians(definition.direction.pick());
    const Vec2 heading(std::cos(angle), std::sin(angle));
    const Vec2 spot{random.between(-0.5f, 0.5f) * definition.area.width,
                    random.between(-0.5f, 0.5f) * definition.area.height};
    particles_.push_back({.birthplace = birthplace,
                          .offset = spot + heading * definition.radius.pick(),
                          .velocity = heading * definition.speed.pick(),
                          .size = definition.size.pick(),
                          .rotation = definition.rotation.pick(),
                          .spin = definition.spin.pick(),
                          .color = definition.colors[random.below(static_cast<int>(definition.colors.size()))],
                          .life = definition.life.pick()});
}

void ParticleEmitter::draw(Renderer& renderer, const Affine& nodeToTarget) {
    if (particles_.empty()) return;

    const Affine homeToNode = nodeToHome().inverse();
    const float opacity = static_cast<float>(getDisplayedOpacity()) / kOpaque;
    const Material material{definition_->texture, getProgram(), blend_};
    for (const Particle& particle : particles_) {
        renderer.addQuad(particle.toQuad(*definition_, homeToNode.apply(particle.birthplace), opacity), material,
                         nodeToTarget, getGlobalZOrder());
    }
}

}  // namespace engine
