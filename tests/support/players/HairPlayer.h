#pragma once

#include <functional>
#include <string>

#include "engine/core/Geometry.h"

class Driver;

/// Plays the hair salon as a child would: by looking at the screen, and scribbling over the hair with whatever tool is
/// on offer. Every step answers whether the game went on as it should. Styles and colours count from 1, as in a wish.
///
///     ASSERT_TRUE(HairPlayer(game).play(wish.hair, wish.hairColor));
class HairPlayer {
public:
    explicit HairPlayer(Driver& game) : game_(game) {}

    /// From the opening to the last "next". She buys what has a price, if she can.
    bool play(int style, int color);

    /// From the opening until the styles are on offer.
    bool wash();
    /// Waits for the arrow, and taps it.
    bool turnHer();
    bool shampoo();
    bool rub();
    bool rinseFoam();
    bool condition();
    bool rinseConditioner();
    bool dry();
    bool comb();

    bool pickStyle(int style);
    /// Taps "next" or "back", and waits until the screen takes touches again.
    bool press(const std::string& button);
    bool pickColor(int color);
    /// Scribbles with the brush until the hair chimes.
    bool paint();

    /// Is told the name of the tool in the middle of each scribble.
    std::function<void(const std::string& tool)> onScribble;

private:
    /// Every move repaints the canvases, so few and long ones keep a test quick.
    static constexpr int kFramesPerMove = 5;

    bool shows(const std::string& name) const;
    bool isUsable(const std::string& name) const;
    bool waitToUse(const std::string& name);
    /// Takes the tool, zig-zags its tip down the area, and lets go; again and again until `isDone`.
    bool scribble(const std::string& tool, engine::Vec2 reach, engine::Rect area, const std::function<bool()>& isDone,
                  int framesPerMove = kFramesPerMove);
    engine::Rect hair() const;

    Driver& game_;
    /// Makes each scribble differ from the last.
    int scribbles_ = 0;
};
