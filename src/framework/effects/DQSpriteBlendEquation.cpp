/*
 * Brackets the drawing of a sprite and its children with two queued commands, one setting the
 * blend equation and one restoring it. The commands run after visit has returned, so each holds a
 * reference that keeps the sprite alive until then.
 */
#include "framework/effects/DQSpriteBlendEquation.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

using namespace engine;

DQSpriteBlendEquation* DQSpriteBlendEquation::create(const std::string& file) {
    auto* sprite = make<DQSpriteBlendEquation>();
    return sprite->initWithFile(file) ? sprite : nullptr;
}

void DQSpriteBlendEquation::visit(Renderer& renderer, const Affine& parentToTarget) {
    if (!isVisible()) return;
    renderer.addCustom([self = Ref(this)] { self->onBeforeVisitScissor(); }, getGlobalZOrder());
    DQSprite::visit(renderer, parentToTarget);
    renderer.addCustom([self = Ref(this)] { self->onAfterVisitScissor(); }, getGlobalZOrder());
}

void DQSpriteBlendEquation::onBeforeVisitScissor() {
    if (equation_ != BlendEquation::Add) Director::instance().renderer().setBlendEquation(equation_);
}

void DQSpriteBlendEquation::onAfterVisitScissor() {
    // Without this, whatever is drawn next would be subtracted too.
    if (equation_ != BlendEquation::Add) Director::instance().renderer().setBlendEquation(BlendEquation::Add);
}
