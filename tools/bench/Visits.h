#pragma once

#include <span>

#include "app/GameNumber.h"

class Driver;

/// What the benchmark does on one screen.
struct Visit {
    GameNumber screen;
    const char* name;
    /// Plays the screen by touch, through all that it has to show. False when that could not be done.
    bool (*play)(Driver& game);
};

/// One for each screen, in an order that leaves a painted doll for those that show her.
std::span<const Visit> allVisits();

/// Stores a returning player who can afford everything.
void prepareForVisits();
