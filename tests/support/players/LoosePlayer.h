#pragma once

#include <string>

#include "engine/core/Geometry.h"
#include "player/MiniGame.h"
#include "support/players/LooseHand.h"

class Driver;
struct PlayerTask;

/// Plays a mini-game as a young child would: by what the screen shows, with a loose hand (see `LooseHand`). She knows
/// the customer's wish from its picture, and buys what has a price. The precise players know better where each tool
/// works; this one knows only where its picture says it does.
///
///     LoosePlayer child(game, seed);
///     child.play(MiniGame::Hair, wish);
class LoosePlayer {
public:
    LoosePlayer(Driver& game, unsigned seed) : game_(game), hand_(game, seed) {}

    /// From the mini-game's opening to its last "next". False when she could not go on.
    bool play(MiniGame miniGame, const PlayerTask& wish);

private:
    bool playSpa();
    void useSpaTool(const std::string& tool);
    void placePieces(const std::string& tool);
    void treatSpots(const std::string& tool);
    void rubIn(const std::string& tool);

    bool playHair(const PlayerTask& wish);
    bool washHair();
    bool scribbleHair(const std::string& tool, engine::Rect area);

    bool playNail(const PlayerTask& wish);
    bool clipNails();
    bool polishNails(int polish);

    bool playMakeup(const PlayerTask& wish);
    bool paintOn(const std::string& tool, engine::Rect patch, const std::function<bool()>& isDone);

    bool playDressup(const PlayerTask& wish);

    /// Carries the piece to the place, and again while what she sees says it has not gone on.
    bool carryUntil(const std::string& piece, engine::Vec2 place, const std::function<bool()>& isThere);
    /// Swipes the carousel by strokes on it until the item shows near its middle.
    bool swipeTo(int index);
    /// Swipes the carousel to the item, and taps it, buying it first when it has a price.
    bool pickItem(int index);
    /// Makes the attempt; when that brings an offer to buy, she taps its button and makes it again.
    bool payingIfOffered(const std::function<bool()>& attempt);
    /// Taps the tool's price tag and pays, when it has one.
    bool buyIfTagged(const std::string& key);
    /// Waits until a node of that name shows, and a moment more; false when it never does.
    bool waitToSee(const std::string& name, double seconds = 10);
    bool tapNext();
    bool shows(const std::string& name) const;
    engine::Rect boxOf(const std::string& name) const;

    Driver& game_;
    LooseHand hand_;
};
