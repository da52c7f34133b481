#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "player/MiniGame.h"
#include "support/players/LooseHand.h"

class Driver;
struct PlayerTask;

/// Plays a mini-game as a young child would, with a loose hand (see `LooseHand`). The wish she does not read from the
/// screen: she is given its item numbers from the task table, in place of matching the wish's picture to the items that
/// show. Beyond those she reads what the screen shows and the game plays aloud: the names, boxes and pictures of the
/// nodes that she sees (neither hidden, wholly transparent nor off the screen), the price tags, the lit items and the
/// chimes of work done. She buys what shows a price by tapping the item itself and then the offer's button. She opens a
/// list by its tab, and taps again while another tab is the one that lit up; she finds an item of a carousel by swiping
/// the list a stroke at a time and looking, strokes it to the middle once she sees it, and taps it again while neither
/// its light nor an offer answers. In the hair wash she tries the tools in sight until one comes along with her finger,
/// and rubs with her fingers while none does; she colours the hair that she sees, and sees a bouquet given by its
/// chosen look. She takes a spa tool once she sees it lying still on the tray. The precise players know better where
/// each tool works; this one knows only where its picture says it does.
///
/// What stands in for her eyes: she aims at some places by the layout's areas, which draw nothing but lie over what is
/// drawn (the nails' and the ring finger's check areas, the eye's check area, the hair's touch area, the spa's back,
/// the dress-up model's place), and at the make-up model by fixed heights from the middle of its box; she knows the
/// ring finger by the game's number for it, and how each spa tool is used; she tells which price tag is an item's by
/// the game's list of tags, and which mark says that a make-up tool is done by the game's table of tools; and she does
/// not tell what another picture covers from what shows.
///
///     LoosePlayer child(game, seed);
///     child.play(MiniGame::Hair, wish);
class LoosePlayer {
public:
    LoosePlayer(Driver& game, unsigned seed, float aim = LooseHand::kMiss) : game_(game), hand_(game, seed, aim) {}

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
    /// How often she tries to take a tool: a few times, as for one that may still be on its way back to the tray, or
    /// once, as for one that she only tries whether it comes along.
    enum class Tries { Some, One };
    /// One go with the tool over the area; false when it did not come along with her finger.
    bool scribbleHair(const std::string& tool, engine::Rect area, Tries tries = Tries::Some);

    bool playNail(const PlayerTask& wish);
    bool clipNails();
    bool polishNails(int polish);

    bool playMakeup(const PlayerTask& wish);
    bool paintOn(const std::string& tool, engine::Rect patch, const std::function<bool()>& isDone);

    bool playDressup(const PlayerTask& wish);

    /// Carries the piece to the place, and again while what she sees says it has not gone on.
    bool carryUntil(const std::string& piece, engine::Vec2 place, const std::function<bool()>& isThere);
    /// Taps the tab's plain look until its chosen look shows; false when it never does.
    bool openTab(const std::string& tab, double change);
    /// Swipes the carousel by her strokes until she sees the item, and taps it, buying it first when it has a price,
    /// unless it shows that she wears it already. She taps again while nothing that she sees answers her tap: no light
    /// on the item, no offer, and the light elsewhere where it was. False when she could not.
    bool pickItem(int index);
    /// The item of the carousel that shows the light of what she wears; none when none does.
    std::optional<int> litItem() const;
    /// Swipes the carousel a stroke at a time, and looks, until the item shows mostly in its window, and then strokes
    /// it to the middle unless it shows that she wears it. Answers what of it shows, in the world; none when it does
    /// not after her most strokes.
    std::optional<engine::Rect> swipeUntilSeen(int index);
    /// An item of the carousel that shows in its window, and its box in the world.
    struct Seen {
        int index;
        engine::Rect box;
        bool operator==(const Seen&) const = default;
    };
    /// In the carousel's order.
    std::vector<Seen> itemsInSight(engine::Rect window) const;
    /// Waits until the items in the window stand still.
    void waitForItemsToSettle(engine::Rect window);
    /// Makes the attempt; when that brings an offer to buy, she taps its button and makes it again. False when it
    /// could not be made, or the offer stayed.
    bool payingIfOffered(const std::function<bool()>& attempt);
    /// When the item shows a price, she taps the item itself and then the offer's button. False when it still shows
    /// its price.
    bool buyIfPriced(const std::string& item);
    /// Waits until a node of that name shows, and a moment more; false when it never does.
    bool waitToSee(const std::string& name, double seconds = 10);
    /// Waits until a node of that name shows and has stopped moving; false when it never does.
    bool waitToSettle(const std::string& name);
    /// Whether she sees no node of that name, and still none after a glance: what blinks fades out for a moment.
    bool isGone(const std::string& name);
    bool tapNext();
    /// Whether she sees a node of that name: visible, not wholly transparent, and at least partly on the screen.
    bool shows(const std::string& name) const;
    /// What the node that `Driver::find` answers shows, in the world; empty when there is none.
    engine::Rect boxOf(const std::string& name) const;

    Driver& game_;
    LooseHand hand_;
};
