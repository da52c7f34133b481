// The one helper of DQUtils that needs the touch mixin.

#include "bridge/DQUtils.h"
#include "engine/scene/ParticleEmitter.h"
#include "framework/DQBase.h"

using namespace engine;

namespace {

Vec2 centreOf(Node* node) {
    // A node with the touch mixin reports its own content rectangle, which is preferred; other
    // nodes fall back to the middle of their content size.
    const DQBase* mixin = DQBase::convertToDQBase(node);
    return mixin ? mixin->getContentRectInNode().middle() : node->getContentSize().middle();
}

}  // namespace

ParticleEmitter* DQUtils::playParticle(const std::string& file, Node* parent, int zOrder, bool autoRemove,
                                       bool atCentre, Vec2 position, float scale, float rotation) {
    ParticleEmitter* emitter = ParticleEmitter::create(file);
    if (!emitter) return nullptr;

    emitter->setAutoRemoveOnFinish(autoRemove);
    // With atCentre the given position is ignored; otherwise it is in the parent's space. The
    // parent is used unchecked, so it must not be null.
    emitter->setPosition(atCentre ? centreOf(parent) : position);
    emitter->setScale(scale);
    emitter->setRotation(rotation);
    emitter->setName(file);
    parent->addChild(emitter, zOrder);
    return emitter;
}
