/*
 * Shows a rectangle of a texture as one quad. The ways to create a sprite lead to the
 * `initWithTexture` that takes a rectangle and a rotation, and from there through `setTextureRect`
 * to `updateQuad`. The cached quad holds positions and texture coordinates and must be rebuilt
 * whenever the texture, rectangle, rotation or a flip changes. Colour is added only when the quad
 * is asked for, so tinting and fading need no rebuild.
 */
#include "engine/scene/Sprite.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/SpriteFrameCache.h"

namespace engine {
namespace {

// `init` sets up the new sprite and tells whether that worked; a failure reaches the caller as
// null.
template <class Init>
Sprite* makeSprite(Init init) {
    auto* sprite = make<Sprite>();
    return init(*sprite) ? sprite : nullptr;
}

}  // namespace

Sprite* Sprite::create() { return makeAndInit<Sprite>(); }

Sprite* Sprite::create(const std::string& file) {
    return makeSprite([&](Sprite& sprite) { return sprite.initWithFile(file); });
}

Sprite* Sprite::create(const std::string& file, const Rect& rect) {
    return makeSprite([&](Sprite& sprite) { return sprite.initWithFile(file, rect); });
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    return makeSprite([&](Sprite& sprite) { return sprite.initWithTexture(texture); });
}

Sprite* Sprite::createWithTexture(Texture* texture, const Rect& rect, bool rotated) {
    return makeSprite([&](Sprite& sprite) { return sprite.initWithTexture(texture, rect, rotated); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return makeSprite([&](Sprite& sprite) { return sprite.initWithSpriteFrame(frame); });
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    return makeSprite([&](Sprite& sprite) { return sprite.initWithSpriteFrameName(name); });
}

// Goes straight to the full form, which accepts a null texture; the form that takes only a texture
// refuses it, as it needs the texture's size.
bool Sprite::init() { return initWithTexture(nullptr, Rect(), false); }

bool Sprite::initWithFile(const std::string& file) {
    Texture* texture = TextureCache::instance().addImage(file);
    return texture && initWithTexture(texture);
}

bool Sprite::initWithFile(const std::string& file, const Rect& rect) {
    Texture* texture = TextureCache::instance().addImage(file);
    return texture && initWithTexture(texture, rect);
}

bool Sprite::initWithSpriteFrameName(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::instance().findFrame(name);
    if (frame) return initWithSpriteFrame(frame);

    log("There is no sprite frame \"%s\"", name.c_str());
    reportMissing(name);
    return false;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    return frame && initWithTexture(frame->getTexture(), frame->getRect(), frame->isRotated());
}

bool Sprite::initWithTexture(Texture* texture) {
    return texture && initWithTexture(texture, Rect({}, texture->getContentSize()), false);
}

bool Sprite::initWithTexture(Texture* texture, const Rect& rect) { return initWithTexture(texture, rect, false); }

bool Sprite::initWithTexture(Texture* texture, const Rect& rect, bool rotated) {
    texture_ = texture;
    // Reset before `setTextureRect`, which builds the quad from them.
    flippedX_ = flippedY_ = false;
    setAnchorPoint(kAnchorMiddle);
    setProgram(nullptr);
    setTextureRect(rect, rotated);
    return true;
}

void Sprite::setTexture(Texture* texture) {
    // The rectangle and content size stay as they were, even when the new texture has another
    // size.
    texture_ = texture;
    updateQuad();
}

void Sprite::setTextureRect(const Rect& rect, bool rotated) {
    rect_ = rect;
    rotated_ = rotated;
    updateQuad();
    setContentSize(rect.size);
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) return;
    // Assigned directly, since `setTextureRect` rebuilds the quad anyway. Flips, anchor and
    // program are kept, unlike in `initWithTexture`.
    texture_ = frame->getTexture();
    setTextureRect(frame->getRect(), frame->isRotated());
}

void Sprite::setFlippedX(bool flipped) {
    flippedX_ = flipped;
    updateQuad();
}

void Sprite::setFlippedY(bool flipped) {
    flippedY_ = flipped;
    updateQuad();
}

void Sprite::updateQuad() {
    // `rect_` has the upright size, while a rotated picture lies on its side in the texture: one
    // of 30 by 50 takes up 50 by 30 there, from the same origin.
    const Rect stored(rect_.origin, rotated_ ? Size(rect_.size.height, rect_.size.width) : rect_.size);
    quad_ = Quad::covering({{}, rect_.size}, texture_ ? texture_->toTextureCoordinates(stored) : Rect(), {});
    if (rotated_) {
        // The picture is stored turned a quarter clockwise, so its upright top edge is the right
        // edge of the stored area. The copy is needed because each corner takes the coordinates of
        // another.
        const Quad turned = quad_;
        quad_.bottomLeft.uv = turned.topLeft.uv;
        quad_.topLeft.uv = turned.topRight.uv;
        quad_.topRight.uv = turned.bottomRight.uv;
        quad_.bottomRight.uv = turned.bottomLeft.uv;
    }
    // Flips come after the turn, so that they follow the upright picture's axes. They swap only
    // texture coordinates; the corners stay in place.
    if (flippedX_) {
        std::swap(quad_.bottomLeft.uv, quad_.bottomRight.uv);
        std::swap(quad_.topLeft.uv, quad_.topRight.uv);
    }
    if (flippedY_) {
        std::swap(quad_.bottomLeft.uv, quad_.topLeft.uv);
        std::swap(quad_.bottomRight.uv, quad_.topRight.uv);
    }
}

Quad Sprite::getQuad() const {
    Quad quad = quad_;
    // Premultiplied, white at half opacity has its colour channels halved too; otherwise they stay
    // full and only alpha drops. The colour goes into a copy, and `quad_` stays untinted.
    quad.setColor(opacityModifiesColor_ ? premultiplied(getDisplayedColor(), getDisplayedOpacity())
                                        : withAlpha(getDisplayedColor(), getDisplayedOpacity()));
    return quad;
}

void Sprite::draw(Renderer& renderer, const Affine& nodeToTarget) {
    // A sprite without a texture keeps its place and size but draws nothing.
    if (texture_) renderer.addQuad(getQuad(), {texture_, getProgram(), blend_}, nodeToTarget, getGlobalZOrder());
}

}  // namespace engine
