/*
 * Translates SDL events into the engine's touches, keys and text. A pointer, meaning the mouse or
 * one finger, has an entry in presses_ from its press to its release, and that entry holds the
 * touch id the game knows it by. Moves and releases without an entry are ignored, which is how
 * hovering and presses outside the visible area are kept from the game. Positions are converted to
 * world points before anything compares them or passes them on.
 */
#include "host/desktop/DesktopInput.h"

#include <SDL.h>

#include <algorithm>

#include "engine/input/EventDispatcher.h"
#include "engine/input/TextInput.h"
#include "engine/platform/Window.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

// In world points, so it covers the same part of the scene at any window size.
constexpr float kTremblePoints = 6;

EventDispatcher& dispatcher() { return Director::instance().events(); }

// SDL sends these keys as key events and not as typed text, so they are passed to the field by
// hand.
void keyPressed(SDL_Keycode key) {
    if (key == SDLK_BACKSPACE) TextInput::instance().deleteBackward();
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) TextInput::instance().insertText("\n");
}

// The engine hears of these keys on release only, so holding one down does not repeat it.
void keyReleased(SDL_Keycode key) {
    if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) dispatcher().keyReleased(Key::Back);
    if (key == SDLK_F1 || key == SDLK_MENU || key == SDLK_APPLICATION) dispatcher().keyReleased(Key::Menu);
}

}  // namespace

void DesktopInput::configure() {
    // A finger must not arrive a second time as the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front is meant for the game too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
}

void DesktopInput::followTextFocus() {
    const bool wanted = TextInput::instance().isActive();
    // SDL's own state is compared first, so this can run every turn and calls SDL only when
    // something changes.
    if (wanted && !SDL_IsTextInputActive()) SDL_StartTextInput();
    if (!wanted && SDL_IsTextInputActive()) SDL_StopTextInput();
}

void DesktopInput::handle(const SDL_Event& event) {
    const AutoreleaseScope scope;
    // Meaningful only for finger events; the other cases do not use it.
    const Pointer finger{event.tfinger.touchId, event.tfinger.fingerId};
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) press(kMouse, mousePoint(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) lift(kMouse, mousePoint(event.button.x, event.button.y));
            break;
        // Sent on without asking for a held button, since move() drops it when the mouse has no
        // press.
        case SDL_MOUSEMOTION: move(kMouse, mousePoint(event.motion.x, event.motion.y)); break;
        case SDL_FINGERDOWN: press(finger, fingerPoint(event.tfinger)); break;
        case SDL_FINGERMOTION: move(finger, fingerPoint(event.tfinger)); break;
        case SDL_FINGERUP: lift(finger, fingerPoint(event.tfinger)); break;
        case SDL_KEYDOWN: keyPressed(event.key.keysym.sym); break;
        case SDL_KEYUP: keyReleased(event.key.keysym.sym); break;
        case SDL_TEXTINPUT: TextInput::instance().insertText(event.text.text); break;
        default: break;
    }
}

// Looks at the event alone and not at presses_, so it also gives a place for a release whose press
// was never recorded. It changes nothing and can be called before or after handle().
std::optional<Vec2> DesktopInput::liftedAt(const SDL_Event& event) const {
    if (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT)
        return mousePoint(event.button.x, event.button.y);
    if (event.type == SDL_FINGERUP) return fingerPoint(event.tfinger);
    return std::nullopt;
}

void DesktopInput::press(Pointer pointer, Vec2 point) {
    // The release of an earlier press can get lost, to a message box for one.
    if (const auto lost = presses_.extract(pointer)) dispatcher().touchCancel(lost.mapped().touchId);
    // The black bars of a resized window hide things that are not meant to be touched.
    if (!Director::instance().getVisibleRect().contains(point)) return;

    const int id = freeTouchId();
    presses_[pointer] = {id, point};
    dispatcher().touchDown(id, point);
}

void DesktopInput::move(Pointer pointer, Vec2 point) {
    const auto down = presses_.find(pointer);
    if (down == presses_.end()) return;
    Press& press = down->second;
    // Once set, the flag stays set. From a start at (100, 100), a move to (104, 103) is 5 away and
    // is held back; one to (106, 108) is 10 away and is sent, and so is every later one, even back
    // at the start.
    press.hasMoved |= press.start.distanceTo(point) > kTremblePoints;
    if (press.hasMoved) dispatcher().touchMove(press.touchId, point);
}

void DesktopInput::lift(Pointer pointer, Vec2 point) {
    // The entry is taken out before the game hears of the release, so whatever the game does in
    // response finds the pointer already up.
    if (const auto down = presses_.extract(pointer)) dispatcher().touchUp(down.mapped().touchId, point);
}

// Gives the lowest id not in use: with 0 and 2 down it is 1. Ids are reused, so one names a touch
// only while that touch lasts.
int DesktopInput::freeTouchId() const {
    int id = 0;
    while (std::ranges::any_of(presses_, [&id](const auto& down) { return down.second.touchId == id; })) ++id;
    return id;
}

Vec2 DesktopInput::mousePoint(int x, int y) const {
    // SDL gives the mouse in window units, which can be coarser than pixels. With 1000 units
    // across 2000 pixels the density is 2, and (300, 200) becomes pixel (600, 400).
    const float density = window_.getPixelSize().width / window_.getPointerSize().width;
    return Director::instance().view().pixelToWorld(Vec2{x, y} * density);
}

Vec2 DesktopInput::fingerPoint(const SDL_TouchFingerEvent& finger) const {
    // Fingers come as fractions of the window, not in its units: (0.5, 0.25) in 2000 by 1000
    // pixels is (1000, 250). The pointer density therefore plays no part here.
    const Size pixels = window_.getPixelSize();
    return Director::instance().view().pixelToWorld({finger.x * pixels.width, finger.y * pixels.height});
}
