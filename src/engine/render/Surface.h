#pragma once

#include <SDL_surface.h>

#include <memory>

namespace engine {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

/// Owns pixels that the picture and font libraries made.
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

}  // namespace engine
