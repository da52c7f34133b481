#pragma once

#include "framework/DQSprite.h"

/// A sprite that, together with its children, is subtracted from what lies behind it, or the other way round.
class DQSpriteBlendEquation : public DQSprite {
public:
    /// Null when the picture cannot be loaded.
    static DQSpriteBlendEquation* create(const std::string& file);

    /// Ordinary drawing; the default.
    DQSpriteBlendEquation* setBlendGlFuncAdd() { return use(engine::BlendEquation::Add); }
    /// The sprite less the background.
    DQSpriteBlendEquation* setBlendGlFuncSubtract() { return use(engine::BlendEquation::Subtract); }
    /// The background less the sprite.
    DQSpriteBlendEquation* setBlendGlFuncReverseSutract() { return use(engine::BlendEquation::ReverseSubtract); }

    void visit(engine::Renderer& renderer, const engine::Affine& parentToTarget) override;

protected:
    /// Run by the renderer, around the drawing of the subtree.
    virtual void onBeforeVisitScissor();
    virtual void onAfterVisitScissor();

private:
    DQSpriteBlendEquation* use(engine::BlendEquation equation) {
        equation_ = equation;
        return this;
    }

    engine::BlendEquation equation_ = engine::BlendEquation::Add;
};
