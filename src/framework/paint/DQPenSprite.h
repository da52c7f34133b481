#pragma once

#include "engine/scene/Sprite.h"

/// A pen's stamp. It draws as any sprite does: a render texture that is out of queue mode runs each draw at once.
class DQPenSprite : public engine::Sprite {
public:
    /// Null when the picture cannot be loaded.
    static DQPenSprite* create(const std::string& file);
    static DQPenSprite* createWithTexture(engine::Texture* texture);
};
