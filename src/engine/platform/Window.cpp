/*
 * Opens an SDL window with an OpenGL ES 2 context and passes size, title, icon and buffer swaps on
 * to SDL. Opening has a fixed order: video driver, GL attributes, window, context, then the
 * settings that need a current context. The context is kept outside the Window objects, so a later
 * window makes the same one current again. A failure yields null and a message in `error`.
 */
#include "engine/platform/Window.h"

#include <SDL.h>

#include <clocale>
#include <string_view>

#include "engine/core/Text.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

constexpr int kSmallestWidth = 320;
constexpr int kSmallestHeight = 180;

SDL_GLContext context = nullptr;

// Once video is up the kind no longer matters here: the driver chosen by the first call stays.
bool startVideo(Window::Kind kind) {
    if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
    if (kind == Window::Kind::Offscreen) {
        // The override priority beats a driver named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nothing reads the events that signals would be turned into.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;

    // Finding no display, SDL falls back on a driver that shows nothing. That will do only when it was asked for.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // SDL_GetHint also sees the environment, so a driver picked there, or by the offscreen branch
    // above, is accepted whatever it is.
    return SDL_GetHint(SDL_HINT_VIDEODRIVER) || (driver != "offscreen" && driver != "dummy");
}

// SDL reads these when it creates a window and its context, so they must be set before both.
void askFor(const ContextAttributes& attributes) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.redBits);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.greenBits);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blueBits);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alphaBits);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencilBits);
}

Uint32 flagsFor(Window::Kind kind) {
    if (kind == Window::Kind::Offscreen) return SDL_WINDOW_OPENGL;
    // High DPI lets the drawable have more pixels than the window has units, which is why
    // getPixelSize and getPointerSize are separate.
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    return kind == Window::Kind::Fullscreen ? flags | SDL_WINDOW_FULLSCREEN_DESKTOP : flags;
}

}  // namespace

std::unique_ptr<Window> Window::open(Kind kind, Size size, const ContextAttributes& attributes, std::string& error) {
    if (!startVideo(kind)) {
        error = "no display: start the game from a desktop, or set DISPLAY";
        return nullptr;
    }

    askFor(attributes);
    SDL_Window* handle = SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          static_cast<int>(size.width), static_cast<int>(size.height), flagsFor(kind));
    // Owning the handle from here on means that the failure return below also destroys the window.
    std::unique_ptr<Window> window(handle ? new Window(handle) : nullptr);
    if (handle && !context) context = SDL_GL_CreateContext(handle);
    // The order of the tests keeps a null handle or context from reaching SDL_GL_MakeCurrent.
    if (!handle || !context || SDL_GL_MakeCurrent(handle, context) != 0) {
        error = format("no OpenGL ES 2 (%s): install libegl-mesa0, libgles2 and libgl1-mesa-dri", SDL_GetError());
        return nullptr;
    }

    // Asks GL for its limit, so the context must be current by now. An answer of 0 leaves the
    // image limit as it was.
    if (const int largest = Texture::getMaxSize(); largest > 0) Image::setLargestSide(largest);
    // Setting up the keyboard and the driver visits the player's locale; numbers must not stay there.
    std::setlocale(LC_NUMERIC, "C");
    // The driver would be unloaded with the last window, and take the context with it.
    SDL_GL_LoadLibrary(nullptr);
    if (kind != Kind::Offscreen) {
        SDL_SetWindowMinimumSize(handle, kSmallestWidth, kSmallestHeight);
        // Ties present() to the display's refresh. It acts on the current context, so it too must
        // follow SDL_GL_MakeCurrent.
        SDL_GL_SetSwapInterval(1);
    }
    return window;
}

// The context is left alone, ready for the next window.
Window::~Window() { SDL_DestroyWindow(window_); }

Size Window::getPixelSize() const {
    int width = 0;
    int height = 0;
    // On a screen of double density, a window of 800 by 600 units gives 1600 by 1200 here.
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return {width, height};
}

Size Window::getPointerSize() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    return {width, height};
}

void Window::setTitle(const std::string& title) { SDL_SetWindowTitle(window_, title.c_str()); }

void Window::setIcon(const Image& image) {
    // The surface only borrows the pixels, and the window copies them.
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint8_t*>(image.getData()), image.getWidth(), image.getHeight(), Image::kBytesPerPixel * 8,
        image.getWidth() * Image::kBytesPerPixel, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window_, icon);
    SDL_FreeSurface(icon);
}

void Window::present() { SDL_GL_SwapWindow(window_); }

}  // namespace engine
