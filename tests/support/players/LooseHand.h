#pragma once

#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

class Driver;
namespace engine {
class Node;
class Sprite;
}  // namespace engine

/// A young child's hand and eyes. She looks only at the screen: she aims at the middle of what she means, or puts the
/// drawn tip of the tool in her hand on it, and misses every aim by up to `kMiss` points in any direction (or by the
/// aim she is given). Her strokes wobble as much, her finger never goes faster than `kFastest`, and she takes a moment
/// to look at each new tool.
///
///     LooseHand hand(game, seed);
///     hand.take("linerApplier");
///     hand.scribble(eyes, 2);
///     hand.letGo();
class LooseHand {
public:
    static constexpr float kMiss = 25;
    static constexpr float kFastest = 600;
    static constexpr double kLookAtNewTool = 0.5;
    /// She misses by less than this: her wobble would leave her finger no pace of its own along the way.
    static constexpr float kWildest = 100;

    /// The aim is from 0 to under `kWildest` points.
    LooseHand(Driver& game, unsigned seed, float aim = kMiss);

    /// Somewhere within her aim of the point.
    engine::Vec2 miss(engine::Vec2 point);

    void tap(engine::Vec2 point);
    /// The middle of the top-most visible node of that name; false when none shows.
    bool tap(const std::string& name);
    bool tap(const engine::Node* node);

    /// What she keeps her eye on while her finger is down.
    enum class Watch { Tip, Middle, Finger };

    /// Puts her finger on the tool, the piece, or a place, and holds it there. From then on she watches the tool's
    /// drawn tip, the middle of the piece that she carries, or her finger. False when it does not show, or nothing came
    /// along with her finger when it should; then her finger is lifted again.
    bool take(const std::string& name, Watch watch = Watch::Tip);
    bool take(const engine::Node* node, Watch watch = Watch::Tip);
    /// Moves what she watches through each point in turn. Stops early when `isDone` says so.
    void guide(const std::vector<engine::Vec2>& points, const std::function<bool()>& isDone = {});
    /// Zig-zags what she watches over the area in `rows` rows from top to bottom, and back up.
    void scribble(engine::Rect area, int rows, const std::function<bool()>& isDone = {});
    /// Puts her finger down near `from`, slides it to near `to`, rests it there a moment and lifts it.
    void swipe(engine::Vec2 from, engine::Vec2 to);
    /// Lifts her finger, and waits a moment.
    void letGo();

    /// Takes the piece and puts its middle on the place's.
    bool carry(const std::string& piece, engine::Vec2 place);

    /// The part of a tool's picture that does the work: it lies furthest `way` (y down), `length` pixels deep.
    struct WorkingEnd {
        engine::Vec2 way;
        float length;
    };
    /// What the node itself shows, in the world. A layer's own box, where the driver's is the box of its children.
    static engine::Rect boxOf(const engine::Node* node);

    /// What the sprite's picture draws, in the world: the box of its solid pixels. Empty when it draws nothing.
    static engine::Rect drawnBoxOf(const engine::Sprite* sprite);

    /// None for a tool that works with its middle, or a piece that she carries.
    static std::optional<WorkingEnd> workingEndOf(const std::string& tool);
    /// The middle of the working end that the sprite's picture shows, in the world.
    static engine::Vec2 drawnTip(const engine::Sprite* sprite, WorkingEnd end);
    /// How far the point lies from the nearest part of the working end that the sprite's picture shows, in the world.
    static float distanceToWorkingEnd(const engine::Sprite* sprite, WorkingEnd end, engine::Vec2 point);

private:
    /// Puts her finger down, once it has travelled there from where she last lifted it.
    void putFingerDown(engine::Vec2 point);
    /// Slides her finger straight to the point at her pace, with her wobble added.
    void moveFingerTo(engine::Vec2 point, const std::function<bool()>& isDone);
    engine::Vec2 wobble();
    /// The sprite that moved along with her finger.
    engine::Sprite* heldSprite(engine::Vec2 nudge);
    /// Lifts her finger where it is.
    void lift();

    Driver& game_;
    std::mt19937 random_;
    float aim_;
    /// Her pace along the way, less what her wobble adds to it.
    float waySpeed_;
    engine::Vec2 finger_;
    std::optional<engine::Vec2> liftedAt_;
    /// From her finger to what she watches in her hand.
    engine::Vec2 watched_;
    engine::Vec2 wobbleFrom_, wobbleTo_;
    int wobbleFrame_ = 0;
    std::string lastTool_;
};
