#pragma once

#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "player/MiniGame.h"
#include "scenes/nail/NailRules.h"

class Driver;
struct PlayerTask;

/// Plays the nail salon by touches alone, from the moment its screen is on show. She buys what she needs. Each
/// operation answers whether it could be done.
class NailPlayer {
public:
    using Manicure = NailRules::Manicure;

    /// Worth three stars.
    static Manicure wishOf(const PlayerTask& task);
    /// The best that costs nothing, which is worth full marks.
    static Manicure bestFor(MatchStyle style);

    explicit NailPlayer(Driver& game) : game_(game) {}

    /// The whole game, from its opening to the last "next". What is `kNone` is left out.
    bool play(const Manicure& wanted);

    bool waitForClippers();
    /// Sweeps the clippers over the five nails, and waits for the shapes.
    bool clip();
    bool chooseShape(int shape);
    /// Each waits for the step's tools to arrive.
    bool next() { return changeTools("next"); }
    bool back() { return changeTools("back"); }

    /// Turns the page, unless that polish is on show.
    bool findPolish(int polish);
    /// Takes the brush from its bottle, and scribbles over the first `nails` nails in one stroke.
    bool polish(int polish, int nails = 5, double secondsPerNail = 0.8);
    /// Carries it to a nail.
    bool decorate(int decoration);
    /// Opens the ring's box, unless it is open.
    bool findRing(int ring);
    /// Carries it to a finger, counted from the thumb.
    bool putOnRing(int ring, int finger);

    /// The middle of a node on the screen.
    engine::Vec2 placeOf(const std::string& name) const;
    engine::Vec2 nailOf(int finger) const;
    /// Where her finger goes for the brush to zig-zag over the first `nails` nails.
    std::vector<engine::Vec2> scribble(int nails) const;

private:
    bool changeTools(const std::string& button);
    bool buyIfTagged(const std::string& tool);

    Driver& game_;
};
