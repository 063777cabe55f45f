#include "platform/gl/vector_sprite.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>

#include "engine/device/log.h"
#include "platform/sdl/surface.h"

namespace platform {
namespace {

/// Removes an attribute from a tag and returns its value, which is empty if it was not there.
std::string TakeAttribute(std::string& tag, std::string_view name) {
  const std::string opening = fmt::format(" {}=", name);
  const std::size_t start = tag.find(opening);
  if (start == std::string::npos) return {};
  const std::size_t quote = start + opening.size();
  const std::size_t end = tag.find(tag[quote], quote + 1);
  std::string value = tag.substr(quote + 1, end - quote - 1);
  tag.erase(start, end + 1 - start);
  return value;
}

}  // namespace

VectorSprite::VectorSprite(const std::filesystem::path& file) {
  std::ostringstream contents;
  contents << std::ifstream(file).rdbuf();
  const std::string text = contents.str();
  const std::size_t start = text.find("<svg");
  const std::size_t end = text.find('>', start);
  if (end != std::string::npos) {
    body_ = text.substr(end + 1);
    attributes_ = text.substr(start + 4, end - start - 4);
    std::ranges::replace(attributes_, '\n', ' ');
    for (const char* name : {"width", "height", "preserveAspectRatio"}) {
      TakeAttribute(attributes_, name);
    }
    std::istringstream(TakeAttribute(attributes_, "viewBox")) >> origin_.x >> origin_.y >>
        size_.x >> size_.y;
  }
  if (size_.x > 0 && size_.y > 0) return;
  size_ = {};
  engine::Log::Error("cannot draw the sprite " + file.string());
}

engine::Image VectorSprite::Rasterise(glm::ivec2 pixels) const {
  const int rowBytes = 4 * pixels.x;
  engine::Image image{pixels.x, pixels.y, std::vector<std::uint8_t>(1UL * rowBytes * pixels.y)};
  if (size_.x == 0) return image;
  const std::string text = fmt::format(
      R"(<svg width="{}" height="{}" viewBox="{} {} {} {}" preserveAspectRatio="none"{}>{})",
      pixels.x, pixels.y, origin_.x, origin_.y, size_.x, size_.y, attributes_, body_);
  const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source{
      SDL_RWFromConstMem(text.data(), static_cast<int>(text.size())), SDL_RWclose};
  const SdlSurface surface{IMG_LoadSizedSVG_RW(source.get(), 0, 0)};
  if (surface) {
    SDL_ConvertPixels(std::min(surface->w, pixels.x), std::min(surface->h, pixels.y),
                      surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, image.rgba.data(), rowBytes);
  }
  return image;
}

}  // namespace platform
