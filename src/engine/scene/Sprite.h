#pragma once

#include <string>

#include "engine/render/BlendFunc.h"
#include "engine/render/Texture.h"
#include "engine/render/Vertex.h"
#include "engine/scene/Node.h"

namespace engine {

class SpriteFrame;

/// A node that shows a texture, or a rectangle of one, anchored at its middle.
///
/// A sprite may be initialised again at any time. That sets its rectangle, content size, anchor, flips and program
/// anew and keeps everything else; an initialisation that fails changes nothing. Each one ends in the three-argument
/// `initWithTexture`.
class Sprite : public Node {
public:
    /// A sprite without a picture.
    static Sprite* create();
    static Sprite* create(const std::string& file);
    static Sprite* create(const std::string& file, const Rect& rect);
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithTexture(Texture* texture, const Rect& rect, bool rotated = false);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithSpriteFrameName(const std::string& name);

    bool init() override;
    bool initWithFile(const std::string& file);
    bool initWithFile(const std::string& file, const Rect& rect);
    bool initWithSpriteFrameName(const std::string& name);
    virtual bool initWithSpriteFrame(SpriteFrame* frame);
    virtual bool initWithTexture(Texture* texture);
    virtual bool initWithTexture(Texture* texture, const Rect& rect);
    /// `rect` and `rotated` are as in SpriteFrame. A null texture shows nothing.
    virtual bool initWithTexture(Texture* texture, const Rect& rect, bool rotated);

    Texture* getTexture() const { return texture_.get(); }
    /// Swaps the texture and keeps the rectangle.
    void setTexture(Texture* texture);
    const Rect& getTextureRect() const { return rect_; }
    bool isTextureRectRotated() const { return rotated_; }
    /// Shows this rectangle of the texture, and takes its size as the content size. (Setting the content size alone
    /// does not stretch the picture.)
    void setTextureRect(const Rect& rect, bool rotated = false);
    /// Shows the frame, keeping the anchor, flips and program.
    void setSpriteFrame(SpriteFrame* frame);

    /// Flips mirror the picture in place and leave the children alone.
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }
    void setFlippedX(bool flipped);
    void setFlippedY(bool flipped);

    const BlendFunc& getBlendFunc() const { return blend_; }
    virtual void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }

    /// On (the default), opacity scales the colours along with alpha, as premultiplied blending needs.
    bool opacityModifiesColor() const { return opacityModifiesColor_; }
    void setOpacityModifiesColor(bool modifies) { opacityModifiesColor_ = modifies; }

    /// The picture in node space, in the displayed colour and opacity.
    Quad getQuad() const;

    void draw(Renderer& renderer, const Affine& nodeToTarget) override;

private:
    void updateQuad();

    Ref<Texture> texture_;
    Rect rect_;
    Quad quad_;
    BlendFunc blend_;
    bool rotated_ = false;
    bool flippedX_ = false;
    bool flippedY_ = false;
    bool opacityModifiesColor_ = true;
};

}  // namespace engine
