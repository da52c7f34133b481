#pragma once

#include <string>

#include "framework/effects/DQSpriteBlendEquation.h"

/// A sprite drawn with an effect: a fragment program of its class, perhaps with a second picture, the mask. All sprites
/// of an effect share its program, and each writes its own values into it just before it is drawn.
///
///     auto* lips = DQSpriteShader::createEffect<DQSpriteShaderHue>("lips.png");
///     lips->setMaskTexture(lipstick);
class DQSpriteShader : public DQSpriteBlendEquation {
public:
    /// Null when the picture cannot be loaded.
    template <class Effect>
    static Effect* createEffect(const std::string& file) {
        auto* sprite = engine::make<Effect>();
        if (!sprite->initWithFile(file)) return nullptr;
        sprite->onInit();
        return sprite;
    }

    /// The program of that name, built from the fragment shader when the name is new and then kept for the life of the
    /// process. Null when it does not build.
    static engine::Program* addShader(const std::string& name, const std::string& fragmentSource);
    /// Null for a name that was never added.
    static engine::Program* getShader(const std::string& name);

    /// It is sampled at the same texture coordinates as the picture.
    void setMaskTexture(engine::Texture* mask) { mask_ = mask; }

    /// Every change of picture ends here, and attaches the program again.
    bool initWithTexture(engine::Texture* texture, const engine::Rect& rect, bool rotated) override;
    using DQSpriteBlendEquation::initWithTexture;
    void draw(engine::Renderer& renderer, const engine::Affine& nodeToTarget) override;

protected:
    virtual std::string getShaderFrag() const = 0;
    virtual std::string getShaderName() const = 0;
    /// Called once, on a new sprite.
    virtual void onInit() {}
    /// Called whenever the program has been attached.
    virtual void onInitShaderEnded() {}
    /// Writes the sprite's own values into the program.
    virtual void onDrawBindParameters(engine::Program& /*program*/) {}
    /// Run by the renderer, just before the sprite's quad.
    virtual void onDraw();

private:
    engine::Ref<engine::Texture> mask_;
    int maskLocation_ = -1;
};
