/*
 * Plays the particle trail that follows a finger and the two trails that fly to the experience and
 * gold pictures. The finger trail is held in touchMoveParticle_ between start and stop, while the
 * flying trails look after themselves.
 */
#include "app/GRUtils.h"
#include "engine/action/Actions.h"
#include "engine/scene/ParticleEmitter.h"
#include "player/PlayerMessageLayer.h"
#include "scenes/common/MiniGameBase.h"

using namespace engine;

namespace {

constexpr const char* kFingerSparkle = "particles/spaSZ001.plist";

/// An emitter over the screen, whose particles stay behind when it moves.
ParticleEmitter* addTrail(Node* screen, const char* file, Vec2 position) {
    return GRUtils::playPartilce(file, screen, nullptr, PBase::kOverlayZ, /*autoRemove=*/true, /*atCentre=*/false,
                                 position);
}

void flyTrail(Node* screen, const char* file, Vec2 start, Vec2 target, float seconds) {
    // On arrival the trail only stops emitting, so particles already in the air can live out their
    // time before the emitter is removed.
    if (ParticleEmitter* trail = addTrail(screen, file, start))
        trail->runAction(sequence(moveTo(seconds, target), call([trail] { trail->stopEmitting(); })));
}

}  // namespace

void MiniGameBase::startTouchMoveParticle(DQTouchEvent* event, const char* file, Vec2 offset) {
    // Only one finger trail is held at a time. Replacing it here would lose the pointer to an
    // emitter that is still running.
    if (touchMoveParticle_) return;
    touchMoveParticle_ =
        addTrail(this, file && *file ? file : kFingerSparkle, toNodeSpace(event->touch->location) + offset);
}

void MiniGameBase::moveTouchMoveParticle(DQTouchEvent* event, Vec2 offset) {
    if (touchMoveParticle_) touchMoveParticle_->setPosition(toNodeSpace(event->touch->location) + offset);
}

void MiniGameBase::stopTouchMoveParticle(DQTouchEvent* /*event*/) {
    if (touchMoveParticle_) touchMoveParticle_->stopEmitting();
    // Dropped at once, because the emitter may remove itself after its last particle, and so that
    // the next touch can start a new trail.
    touchMoveParticle_ = nullptr;
}

// Needs two start points: starts[0] for experience and starts[1] for gold.
void MiniGameBase::playExpAndGoldGetParticle(const Vec2* starts, float seconds, const Callback& onArrived) {
    flyTrail(this, "particles/getEXP001.plist", starts[0], playerMessageLayer_->getEXPPicWorldPos(), seconds);
    flyTrail(this, "particles/getGold001.plist", starts[1], playerMessageLayer_->getGoldPicWorldPos(), seconds);
    // The callback pays the reward, so it must not depend on a particle file being there.
    runAction(after(seconds, onArrived));
}
