#pragma once

#include <cstdint>
#include <optional>

#include "engine/render/BlendFunc.h"
#include "framework/DQLayer.h"

namespace engine {
class ColorLayer;
class RenderTexture;
class Texture;
}  // namespace engine
class DQSprite;

/// Darkens the screen except for a soft spotlight, to lead a new player to the one thing she should press.
///
/// It starts clear. Its user darkens it, and moves and scales `showMaskSprite`. That and `maskLayer` are hidden,
/// being drawn only into `maskTexture`, so the spotlight needs `setInvisibleTouchAble` to take a tap.
class PlayerGuideLayer : public DQLayer {
public:
    /// Null when the spotlight's picture cannot be loaded.
    static PlayerGuideLayer* create();

    bool init() override;
    void update(float dt) override;

    /// Adds over `screen` a bobbing hand that points at a world point. Null without its picture.
    static DQSprite* addHand(engine::Node* screen, engine::Vec2 target);

    void darken(float seconds);
    /// Gives the spotlight another shape, when the file exists.
    void changeShowMaskSprite(const char* path);
    /// The guide has no layout, and so nothing to bind.
    void initJsonEvent() {}

    /// Black; its opacity is the darkness.
    engine::ColorLayer* maskLayer = nullptr;
    /// The spotlight: its alpha is cut out of the darkness.
    DQSprite* showMaskSprite = nullptr;
    engine::RenderTexture* maskTexture = nullptr;

private:
    /// All that the mask is drawn from. While it stays the same the mask is not drawn again: a whole screen's pass in
    /// every frame is most of a frame's work where pictures are drawn in software.
    struct MaskLook {
        engine::Affine darkness, spotlight;
        engine::Size darknessSize;
        engine::Color3 darknessColour, spotlightColour;
        std::uint8_t darknessOpacity = 0, spotlightOpacity = 0;
        const engine::Texture* picture = nullptr;
        std::uint64_t pictureStamp = 0;
        engine::Rect pictureRect;
        bool flippedX = false, flippedY = false;
        engine::BlendFunc blend;

        bool operator==(const MaskLook&) const = default;
    };

    MaskLook lookOfMask() const;
    void drawMask();

    std::optional<MaskLook> drawnLook_;
};
