#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/render/Texture.h"

namespace engine {

/// One picture of a sprite sheet.
class SpriteFrame : public Object {
public:
    /// `rect` is the picture's top left corner in the texture and its upright size, in pixels. A `rotated` picture is
    /// stored turned a quarter clockwise. Null without a texture.
    static SpriteFrame* create(Texture* texture, const Rect& rect, bool rotated = false);

    SpriteFrame(Texture* texture, const Rect& rect, bool rotated);

    Texture* getTexture() const { return texture_.get(); }
    const Rect& getRect() const { return rect_; }
    bool isRotated() const { return rotated_; }

private:
    Ref<Texture> texture_;
    Rect rect_;
    bool rotated_;
};

}  // namespace engine
