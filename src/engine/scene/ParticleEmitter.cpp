#include "engine/scene/ParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/ParticleDefinition.h"

namespace engine {
namespace {

/// What the particles of every emitter cover together and how many they are: a file within its own bounds may be
/// played again at every touch with particles that outlive the next play, or be scaled up by a layout or the code.
struct Living {
    float count = 0;
    float screens = 0;
};

Living& living() {
    static Living all;
    return all;
}

/// Names, once, a file whose particles are held back so.
void nameHeldBack(const std::string& file) {
    static auto* named = new std::unordered_set<std::string>;
    if (!named->insert(file).second) return;
    log("The particle file \"%s\" is played past what the screen can show: with the particles that live already, its "
        "own would be more than %.0f or cover more than %.0f screens; those past it are left out",
        file.c_str(), ParticleEmitter::kMostLiving, ParticleEmitter::kMostScreensLiving);
}

}  // namespace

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
    float screens = 0;  ///< What it covers at its largest, as it counts in what all particles cover.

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
    if (!definition) return nullptr;
    ParticleEmitter* emitter = make<ParticleEmitter>(std::move(definition));
    emitter->file_ = file;
    return emitter;
}

ParticleEmitter::ParticleEmitter(std::unique_ptr<ParticleDefinition> definition) : definition_(std::move(definition)) {
    resetSystem();
}

ParticleEmitter::~ParticleEmitter() {
    for (const Particle& particle : particles_) forget(particle);
}

void ParticleEmitter::count(const Particle& particle) const {
    if (!isRunning()) return;
    living().count += 1;
    living().screens += particle.screens;
}

void ParticleEmitter::forget(const Particle& particle) const {
    if (!isRunning()) return;
    living().count -= 1;
    living().screens -= particle.screens;
    // Sums of many floats drift; with nothing alive they are nothing.
    if (living().count <= 0) living() = {};
}

void ParticleEmitter::resetSystem() {
    for (const Particle& particle : particles_) forget(particle);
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
    const bool wasCounted = isRunning();
    Node::onEnter();
    if (!wasCounted)
        for (const Particle& particle : particles_) count(particle);
    // Here and not at birth, so that it still runs after a removal with cleanup.
    scheduleUpdate();
}

void ParticleEmitter::onExit() {
    // Out of the running scene they are not drawn, and wait.
    for (const Particle& particle : particles_) forget(particle);
    Node::onExit();
}

void ParticleEmitter::update(float seconds) {
    const float slowing = std::exp(-definition_->drag * seconds);
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + definition_->gravity * seconds) * slowing;
        particle.offset += particle.velocity * seconds;
    }
    if (active_) emitFor(seconds);
    std::erase_if(particles_, [this](const Particle& particle) {
        const bool isDead = !(particle.age < particle.life);
        if (isDead) forget(particle);
        return isDead;
    });

    if (autoRemove_ && !active_ && particles_.empty()) removeFromParent();
}

void ParticleEmitter::emitFor(float seconds) {
    const ParticleDefinition& definition = *definition_;
    const bool ends = definition.duration >= 0 && elapsed_ + seconds >= definition.duration;
    owed_ += definition.rate * (ends ? definition.duration - elapsed_ : seconds);
    elapsed_ += seconds;
    active_ = !ends;

    const Vec2 birthplace = nodeToHome().apply(Vec2());
    const Affine toWorld = getNodeToWorld();
    const float scale = std::abs(toWorld.a * toWorld.d - toWorld.b * toWorld.c);
    for (; owed_ >= 1 && getParticleCount() < definition.limit; --owed_) emit(birthplace, scale);
    // What the limit held back is not made up for later.
    owed_ -= std::floor(owed_);
}

/// What a particle of that size covers at its largest, in screens, when the emitter makes each of its areas `scale`
/// times larger in the world.
float ParticleEmitter::screensOf(float size, float scale) const {
    const Size picture = definition_->texture->getContentSize();
    const float width = std::abs(size) * std::max(1.0f, std::abs(definition_->endScale));
    const Size screen = Director::instance().getWindowSize();
    return width * width * picture.height / picture.width * scale / std::max(screen.width * screen.height, 1.0f);
}

void ParticleEmitter::emit(Vec2 birthplace, float scale) {
    const ParticleDefinition& definition = *definition_;
    Random& random = Random::shared();
    const float angle = toRadians(definition.direction.pick());
    const Vec2 heading(std::cos(angle), std::sin(angle));
    const Vec2 spot{random.between(-0.5f, 0.5f) * definition.area.width,
                    random.between(-0.5f, 0.5f) * definition.area.height};
    Particle particle{.birthplace = birthplace,
                      .offset = spot + heading * definition.radius.pick(),
                      .velocity = heading * definition.speed.pick(),
                      .size = definition.size.pick(),
                      .rotation = definition.rotation.pick(),
                      .spin = definition.spin.pick(),
                      .color = definition.colors[random.below(static_cast<int>(definition.colors.size()))],
                      .life = definition.life.pick()};
    particle.screens = screensOf(particle.size, scale);
    if (living().count + 1 > kMostLiving || living().screens + particle.screens > kMostScreensLiving) {
        nameHeldBack(file_);
        return;
    }
    count(particle);
    particles_.push_back(particle);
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
