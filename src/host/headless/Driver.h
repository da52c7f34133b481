#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/scene/Node.h"
#include "host/headless/HeadlessHost.h"

/// A player at the headless host: all she can do is look, wait, touch and press keys. Touches go through the engine's
/// dispatcher as a finger's would. Positions are world points, y up.
class Driver : public HeadlessHost {
public:
    // Time.

    /// Steps the nearest whole number of frames.
    void wait(double seconds);
    /// Steps until `condition` holds. False when it still does not after `seconds`.
    bool waitUntil(const std::function<bool()>& condition, double seconds = 30);

    // Fingers. `down`, `move` and `up` take one frame each.

    void down(engine::Vec2 point, int finger = 0);
    void move(engine::Vec2 point, int finger = 0);
    /// Lifts the finger where it is. During a rewarded video the lift is the waiting card's as well.
    void up(int finger = 0);
    bool isDown(int finger = 0) const;

    void tap(engine::Vec2 point);
    /// Taps the middle of a node, or of as much of it as is on the screen. False, and no tap, when none of it is.
    bool tap(const engine::Node* node);
    /// Taps what `find` answers.
    bool tap(const std::string& name) { return tap(find(name)); }
    /// A whole straight stroke at an even speed.
    void drag(engine::Vec2 from, engine::Vec2 to, double seconds = 0.5) { stroke({from, to}, seconds); }
    /// A whole stroke through several points, with an equal share of the time between each two.
    void stroke(const std::vector<engine::Vec2>& points, double seconds);

    // Keys and lifecycle, one frame each.

    /// During a rewarded video it closes the video, unrewarded.
    void back();
    void menu();
    /// Types into the field that has the keyboard, if any. '\n' is Return and '\b' is Backspace.
    void type(const std::string& text);
    void background();
    void foreground();

    // Looking. A node is visible when neither it nor any ancestor is hidden.

    /// The visible named nodes of the running scene, in drawing order.
    std::vector<engine::NodeInfo> nodes() const;
    /// The top-most visible node of that name, preferring those on the screen; null when there is none.
    engine::Node* find(const std::string& name) const;
    /// A node's box in the world.
    static engine::Rect boxOf(const engine::Node* node);
    /// Saves the screen as a PNG.
    bool shot(const std::string& file);

private:
    /// Where each finger that is down was last put.
    std::map<int, engine::Vec2> fingers_;
};
