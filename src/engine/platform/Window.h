#pragma once

#include <memory>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/platform/Application.h"

struct SDL_Window;

namespace engine {

class Image;

/// A drawing surface with its OpenGL ES 2 context current: a window on the desktop, or one that nobody sees.
///
/// The context is made with the first window and lasts as long as the process, as the textures and programs in it do;
/// later windows take it over. So there is one window at a time, and all are of the first one's kind.
class Window {
public:
    enum class Kind { Resizable, Fullscreen, Offscreen };

    /// Null when there is no display or no GL; `error` is then a line for the player.
    static std::unique_ptr<Window> open(Kind kind, Size size, const ContextAttributes& attributes, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// The size of the surface in pixels.
    Size getPixelSize() const;
    /// The size that mouse positions are measured in; smaller than the above on a dense screen.
    Size getPointerSize() const;

    void setTitle(const std::string& title);
    void setIcon(const Image& image);
    /// Shows what was drawn.
    void present();

    SDL_Window* handle() const { return window_; }

private:
    explicit Window(SDL_Window* window) : window_(window) {}

    SDL_Window* window_;
};

}  // namespace engine
