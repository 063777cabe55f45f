#include "platform/png_file.h"

#include <SDL_image.h>

#include <memory>
#include <stdexcept>

#include "platform/sdl/surface.h"

namespace platform {

void WritePng(const engine::Image& image, const std::filesystem::path& file) {
  // SDL only reads the pixels, but does not say so in its signature.
  auto* pixels = const_cast<std::uint8_t*>(image.rgba.data());
  const SdlSurface rgba(SDL_CreateRGBSurfaceWithFormatFrom(
      pixels, image.width, image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32));
  const SdlSurface rgb(SDL_ConvertSurfaceFormat(rgba.get(), SDL_PIXELFORMAT_RGB24, 0));
  if (!rgb || IMG_SavePNG(rgb.get(), file.c_str()) != 0) {
    throw std::runtime_error("cannot write " + file.string() + ": " + SDL_GetError());
  }
}

}  // namespace platform
