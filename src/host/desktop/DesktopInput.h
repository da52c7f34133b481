#pragma once

#include <SDL_events.h>

#include <map>
#include <optional>
#include <utility>

#include "engine/core/Geometry.h"

namespace engine {
class Window;
}

/// Turns the desktop's input into the engine's: the left mouse button and real fingers into touches, Escape into the
/// back key, F1 and the Menu key into the menu key, and typing into text for the field that has the keyboard.
///
/// A press that only trembles does not move: several of the game's taps are cancelled by any move at all.
class DesktopInput {
public:
    /// Must come before the window is opened.
    static void configure();

    explicit DesktopInput(const engine::Window& window) : window_(window) {}

    /// Events of other kinds are ignored.
    void handle(const SDL_Event& event);
    /// Where the left button or a finger came up, in world points; nothing for any other event.
    std::optional<engine::Vec2> liftedAt(const SDL_Event& event) const;
    /// Turns the system's text input, and with it an on-screen keyboard, on while a field wants it.
    static void followTextFocus();

private:
    /// A device and one of its fingers.
    using Pointer = std::pair<SDL_TouchID, SDL_FingerID>;
    static constexpr Pointer kMouse{SDL_MOUSE_TOUCHID, 0};

    struct Press {
        int touchId = 0;
        engine::Vec2 start;
        bool hasMoved = false;
    };

    void press(Pointer pointer, engine::Vec2 point);
    void move(Pointer pointer, engine::Vec2 point);
    void lift(Pointer pointer, engine::Vec2 point);
    int freeTouchId() const;
    engine::Vec2 mousePoint(int x, int y) const;
    engine::Vec2 fingerPoint(const SDL_TouchFingerEvent& finger) const;

    const engine::Window& window_;
    std::map<Pointer, Press> presses_;
};
