/*
 * Builds sprite frames, each holding a reference to its texture; texture, rectangle and rotation
 * are fixed at construction.
 */
#include "engine/scene/SpriteFrame.h"

namespace engine {

SpriteFrame* SpriteFrame::create(Texture* texture, const Rect& rect, bool rotated) {
    return texture ? make<SpriteFrame>(texture, rect, rotated) : nullptr;
}

SpriteFrame::SpriteFrame(Texture* texture, const Rect& rect, bool rotated)
    : texture_(texture), rect_(rect), rotated_(rotated) {}

}  // namespace engine
