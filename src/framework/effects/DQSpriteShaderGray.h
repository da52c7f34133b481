#pragma once

#include "framework/DQSprite.h"

/// A sprite in shades of grey. Its program also serves the grey look of any other node.
class DQSpriteShaderGray : public DQSprite {
public:
    /// Null when the picture cannot be loaded.
    static DQSpriteShaderGray* create(const std::string& file);
    static engine::Program* getShader();

    /// Turns the grey look on, for the children too.
    virtual void onInit() { setGrayEnabled(true, true); }
};
