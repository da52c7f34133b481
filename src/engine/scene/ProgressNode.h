#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

/// Shows a percentage of a sprite's picture, as a bar or as a sector. Of the picture's size, anchored at its middle.
///
/// The sprite only lends its picture and blend function: it may be hidden, and may have a parent of its own.
class ProgressNode : public Node {
public:
    enum class Type {
        Radial,  ///< Sweeps clockwise from the top, around the midpoint.
        Bar,     ///< Grows away from the midpoint.
    };

    /// A radial node at 0 percent. Null without a sprite.
    static ProgressNode* create(Sprite* sprite);

    Sprite* getSprite() const { return sprite_.get(); }
    Type getType() const { return type_; }
    void setType(Type type) { type_ = type; }

    float getPercentage() const { return percentage_; }
    /// Clamped to 0..100.
    void setPercentage(float percentage);

    /// As a share of the picture; (0.5, 0.5) by default. A bar with x 0 fills from the left.
    void setMidpoint(Vec2 midpoint);
    /// How far each axis of a bar follows the percentage: (1, 0) grows sideways only. (1, 1) by default.
    void setBarChangeRate(Vec2 rate) { barChangeRate_ = rate; }

    void draw(Renderer& renderer, const Affine& nodeToTarget) override;

private:
    Ref<Sprite> sprite_;
    Type type_ = Type::Radial;
    float percentage_ = 0;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 barChangeRate_{1, 1};
};

/// Runs a progress node from the percentage it has when the action starts to `percentage`.
Action* progressTo(float duration, float percentage);

}  // namespace engine
