/*
 * Fades between two scenes by drawing one of them under a black curtain. The director calls
 * takeOver() before onEnter(), whose action sequence swaps the scene shown and at last asks the
 * director to run the incoming one. That request leads to onExit(), which turns input back on and
 * ends what is no longer running.
 */
#include "engine/scene/FadeTransition.h"

#include "engine/action/Actions.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"

namespace engine {

FadeTransition* FadeTransition::create(float duration, Scene* incoming) {
    if (!incoming) return nullptr;
    auto* transition = make<FadeTransition>(duration, incoming);
    transition->init();
    return transition;
}

FadeTransition::FadeTransition(float duration, Scene* incoming) : duration_(duration), incoming_(incoming) {}

void FadeTransition::takeOver(Scene* outgoing) { shown_ = outgoing_ = outgoing; }

void FadeTransition::onEnter() {
    Scene::onEnter();
    Director::instance().events().setInputEnabled(false);
    if (outgoing_) outgoing_->onExitTransitionDidStart();
    incoming_->onEnter();

    auto* curtain = ColorLayer::create(withAlpha(kBlack, 0));
    addChild(curtain);
    // With a duration of 1, the scenes swap at 0.5 seconds, when the curtain is opaque, and the
    // handover is asked for at 1.
    curtain->runAction(sequence(fadeIn(duration_ / 2), call([this] { shown_ = incoming_; }), fadeOut(duration_ / 2),
                                call([this] { Director::instance().runScene(incoming_); })));
}

void FadeTransition::onExit() {
    Scene::onExit();
    Director::instance().events().setInputEnabled(true);
    shown_ = nullptr;
    for (Scene* scene : {outgoing_.get(), incoming_.get()}) {
        // The director has already set its new running scene. After a full fade that is the
        // incoming scene, which must stay entered; if another scene cut the fade short, both are
        // ended here.
        if (!scene || scene == Director::instance().getRunningScene()) continue;
        scene->onExit();
        scene->cleanup();
    }
}

void FadeTransition::visit(Renderer& renderer, const Affine& parentToTarget) {
    // The scene goes first, so that the curtain, a child of the transition, covers it.
    if (shown_) shown_->visit(renderer, parentToTarget);
    Scene::visit(renderer, parentToTarget);
}

}  // namespace engine
