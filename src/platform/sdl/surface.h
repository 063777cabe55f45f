#pragma once

#include <SDL.h>

#include <memory>

namespace platform {

struct SurfaceFreer {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

/// Owns pixels that SDL has made; null where it failed to.
using SdlSurface = std::unique_ptr<SDL_Surface, SurfaceFreer>;

}  // namespace platform
