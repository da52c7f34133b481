#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

class Driver;

/// Plays the spa as a child would: she takes a moment to see each new tool, aims roughly, and scribbles.
class SpaPlayer {
public:
    explicit SpaPlayer(Driver& game) : game_(game) {}

    /// Uses every tool that comes, until the result is on show. False when it never is.
    bool play();

    /// The key of the next tool to lie ready on the tray, once it has come to rest there; empty when none comes.
    std::string waitForTool();
    /// Works with the tool on the tray until it is done, or until nothing is left but to wait for it.
    void use(const std::string& tool);

    /// In the tool selection, fills every slot from the list. False when one could not be filled.
    bool chooseTools();

    /// Called with a tool's key while it is at work, a few times for each.
    std::function<void(const std::string& tool)> onWorking = [](const std::string&) {};

private:
    void rub(const std::string& tool, const std::string& area, const std::function<bool()>& isDone);
    void rubInLotion(const std::string& tool);
    void place(const std::string& tool);
    void treatSpots(const std::string& tool);
    void paint(const std::string& tool);
    bool chooseToolFor(const std::string& slot);

    void press(engine::Vec2 point);
    /// Stops early when `isDone` says so.
    void slideTo(engine::Vec2 point, const std::function<bool()>& isDone = {});
    void release();
    /// Somewhere near the point.
    engine::Vec2 roughly(engine::Vec2 point);

    bool shows(const std::string& name) const;
    /// Whether a node of that name is visible, and at least partly on the screen.
    bool isOnScreen(const std::string& name) const;
    bool isOver() const;
    engine::Rect boxOf(const std::string& name) const;
    /// The visible ones of "<prefix>001" and so on.
    std::vector<std::string> shown(const std::string& prefix) const;

    Driver& game_;
    engine::Vec2 finger_;
    int aims_ = 0;
};
