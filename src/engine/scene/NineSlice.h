#pragma once

#include <string>

#include "engine/scene/Sprite.h"

namespace engine {

/// A picture stretched to the content size with its corners kept as they are. Anchored at its middle.
///
/// The cap insets are the middle piece, in pixels from the picture's top left; a zero rectangle is the middle third.
/// Loading a picture makes its size the content size and keeps everything else.
class NineSlice : public Node {
public:
    /// Without a picture.
    static NineSlice* create();
    static NineSlice* create(const std::string& file);
    /// Shows `rect` of the sprite's texture, or what the sprite shows when `rect` is zero.
    static NineSlice* createWithSprite(Sprite* sprite, const Rect& rect, const Rect& capInsets);

    bool init() override;
    bool initWithFile(const std::string& file, const Rect& rect = Rect());
    bool initWithSpriteFrameName(const std::string& name);
    bool initWithSprite(Sprite* sprite, const Rect& rect, const Rect& capInsets);

    /// The sprite that holds the picture and its flips; null without a picture. It is not among the children.
    Sprite* getSprite() const { return sprite_.get(); }
    /// The size of the picture as loaded.
    Size getOriginalSize() const;

    const Rect& getCapInsets() const { return capInsets_; }
    void setCapInsets(const Rect& capInsets) { capInsets_ = capInsets; }
    /// Off, the whole picture is stretched evenly. On by default.
    bool isScale9Enabled() const { return sliced_; }
    void setScale9Enabled(bool enabled) { sliced_ = enabled; }

    const BlendFunc& getBlendFunc() const { return blend_; }
    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    /// The grey state, or the normal one.
    void setGray(bool gray);

    void draw(Renderer& renderer, const Affine& nodeToTarget) override;

private:
    Rect getMiddlePiece() const;

    Ref<Sprite> sprite_;
    Rect capInsets_;
    BlendFunc blend_;
    bool sliced_ = true;
};

}  // namespace engine
