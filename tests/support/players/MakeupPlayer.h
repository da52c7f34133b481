#pragma once

#include <string>

#include "engine/core/Geometry.h"
#include "player/MiniGame.h"

class Driver;
struct PlayerTask;

/// Plays the make-up table by touches alone, with a child's loose zig-zags. She agrees to buy what has a price.
/// Every move answers false when it could not be made.
class MakeupPlayer {
public:
    /// Item numbers, from 1.
    struct Look {
        int eye, shadow, lip, earrings, necklace;
    };
    static Look wishOf(const PlayerTask& task);
    /// The free items that score best in that style.
    static Look bestFor(MatchStyle style);

    /// Places on the doll.
    enum class Feature { Eyes, Cheeks, Lips };

    explicit MakeupPlayer(Driver& game) : game_(game) {}

    /// The whole game, from its opening to the last "next".
    bool play(const Look& look);

    bool waitForEyes();
    /// Each waits for the step's tools to arrive.
    bool next() { return changeStep("next"); }
    bool back() { return changeStep("back"); }

    bool chooseEye(int number);
    /// Liner, lashes and blusher, each until its tick shows.
    bool applyBasics();
    bool paintShadow(int number);
    bool paintLips(int number);
    bool chooseEarrings(int number) { return chooseJewel("earringsButton", number); }
    bool chooseNecklace(int number) { return chooseJewel("necklaceButton", number); }

    /// Takes a tool and scribbles over a feature with its tip, there and back.
    bool scribble(const std::string& tool, Feature feature);
    engine::Vec2 placeOf(Feature feature) const;

private:
    bool changeStep(const char* button);
    bool buyIfTagged(const std::string& key);
    bool chooseJewel(const char* tab, int number);

    Driver& game_;
};
