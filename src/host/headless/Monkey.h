#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Random.h"

class Driver;

/// A restless player: taps, strokes, back keys and trips to the background at random, aimed mostly at visible nodes.
/// The same seed on the same game does the same things.
class Monkey {
public:
    Monkey(Driver& game, unsigned seed) : game_(game), random_(seed) {}

    /// Plays for at least that long, and leaves the game in the foreground with no finger down.
    void play(double seconds);

private:
    void act();
    void scribble();
    void leaveForAWhile();
    engine::Vec2 aim();
    engine::Vec2 pointIn(const engine::Rect& box);
    bool chance(int percent) { return random_.below(100) < percent; }

    Driver& game_;
    engine::Random random_;
};
