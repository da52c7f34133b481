/*
 * Starts, stops and toggles particle effects. The playPartilce overloads put a new emitter under a
 * parent, with a sound if one is named, while the WithScene methods look up an emitter that a
 * layout already holds. When the lookup gives null, they do nothing.
 */
#include "app/Common.h"
#include "app/GRUtils.h"
#include "bridge/DQUtils.h"
#include "engine/scene/ParticleEmitter.h"
#include "layout/DQLayerJson.h"

using namespace engine;

namespace {

ParticleEmitter* emitterOf(const DQLayerJson* layout, const std::string& key) {
    return layout ? layout->getSubParticle(key) : nullptr;
}

}  // namespace

ParticleEmitter* GRUtils::playPartilce(const std::string& file, Node* parent, const char* soundKey, int zOrder,
                                       bool autoRemove, bool atCentre, Vec2 position, float scale, float rotation) {
    if (!parent) return nullptr;
    auto* emitter = DQUtils::playParticle(file, parent, zOrder, autoRemove, atCentre, position, scale, rotation);
    // Plays even if no emitter could be made; a null key means silence.
    if (soundKey) Common::sound.play(soundKey);
    return emitter;
}

ParticleEmitter* GRUtils::playPartilce(const std::string& file, Node* parent, Vec2 position, int zOrder,
                                       const char* soundKey) {
    if (file.empty() || !parent) return nullptr;
    auto* emitter = ParticleEmitter::create(file);
    if (emitter) {
        emitter->setPosition(position);
        emitter->setPositionType(ParticleEmitter::PositionType::Relative);
        // The emitter leaves its parent by itself when it finishes, so the returned pointer must
        // not be used after that unless the caller holds a reference.
        emitter->setAutoRemoveOnFinish(true);
        parent->addChild(emitter, zOrder);
    }
    if (soundKey) Common::sound.play(soundKey);
    return emitter;
}

void GRUtils::playParticleWithScene(DQLayerJson* layout, const std::string& key) {
    if (ParticleEmitter* emitter = emitterOf(layout, key)) emitter->resetSystem();
}

void GRUtils::stopParticleWithScene(DQLayerJson* layout, const std::string& key) {
    if (ParticleEmitter* emitter = emitterOf(layout, key)) emitter->stopEmitting();
}

void GRUtils::autoPlayOrStopParticleWithScene(DQLayerJson* layout, const std::string& key) {
    ParticleEmitter* emitter = emitterOf(layout, key);
    if (!emitter) return;
    // The emitter's own state decides, not a flag kept here, so calls to the play and stop methods
    // in between cannot put the toggle out of step.
    if (emitter->isActive())
        emitter->stopEmitting();
    else
        emitter->resetSystem();
}
