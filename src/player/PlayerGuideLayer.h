#pragma once

#include "framework/DQLayer.h"

namespace engine {
class ColorLayer;
class RenderTexture;
}  // namespace engine
class DQSprite;

/// Darkens the screen except for a soft spotlight, to lead a new player to the one thing she should press.
///
/// It starts clear. Its user fades `maskLayer` in, and moves and scales `showMaskSprite`. Both are hidden, being drawn
/// only into `maskTexture`, so the spotlight needs `setInvisibleTouchAble` to take a tap.
class PlayerGuideLayer : public DQLayer {
public:
    /// Null when the spotlight's picture cannot be loaded.
    static PlayerGuideLayer* create();

    bool init() override;
    void update(float dt) override;

    /// Gives the spotlight another shape, when the file exists.
    void changeShowMaskSprite(const char* path);
    /// The guide has no layout, and so nothing to bind.
    void initJsonEvent() {}

    /// Black; its opacity is the darkness.
    engine::ColorLayer* maskLayer = nullptr;
    /// The spotlight: its alpha is cut out of the darkness.
    DQSprite* showMaskSprite = nullptr;
    engine::RenderTexture* maskTexture = nullptr;
};
