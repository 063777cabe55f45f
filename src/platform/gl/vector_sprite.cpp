#include "platform/gl/vector_sprite.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <thread>
#include <vector>

#include "engine/device/log.h"
#include "platform/sdl/surface.h"

namespace platform {
namespace {

/// A large drawing is painted in bands, a thread to each. Every band has to read all of it, so more
/// or smaller ones would gain nothing.
constexpr int kMostBands = 4;
constexpr int kLeastBandPixels = 300'000;
/// In a smaller raster a drawing may cover no pixel at all, so an empty one proves nothing.
constexpr int kLeastTellingPixels = 32 * 32;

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

/// Whether the text ends with the closing tag, as the whole of a file does.
bool EndsWhole(std::string_view text) {
  const std::size_t last = text.find_last_not_of(" \t\r\n");
  return last != std::string_view::npos && text.substr(0, last + 1).ends_with("</svg>");
}

bool IsClear(const engine::Image& image) {
  for (std::size_t alpha = 3; alpha < image.rgba.size(); alpha += 4) {
    if (image.rgba[alpha] != 0) return false;
  }
  return true;
}

}  // namespace

VectorSprite::VectorSprite(const std::filesystem::path& file) : file_(file.string()) {
  std::ifstream source(file);
  if (!source) {
    Complain("it cannot be opened");
    return;
  }
  std::ostringstream contents;
  contents << source.rdbuf();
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
  if (size_.x <= 0 || size_.y <= 0) {
    size_ = {};
    Complain("it has no <svg> tag with a view box");
  } else if (!EndsWhole(body_)) {
    Complain("it is cut short");
  }
}

engine::Image VectorSprite::Rasterise(glm::ivec2 pixels) const {
  engine::Image image{pixels.x, pixels.y, std::vector<std::uint8_t>(4UL * pixels.x * pixels.y)};
  if (size_.x == 0) return image;
  const int bands = std::clamp(pixels.x * pixels.y / kLeastBandPixels, 1, kMostBands);
  const auto paint = [&](int band) {
    PaintRows(image, pixels.y * band / bands, pixels.y * (band + 1) / bands);
  };
  {
    std::vector<std::jthread> painters;
    for (int band = 1; band < bands; ++band) painters.emplace_back(paint, band);
    paint(0);
  }
  if (pixels.x * pixels.y >= kLeastTellingPixels && IsClear(image)) {
    Complain("nothing in it can be drawn");
  }
  return image;
}

void VectorSprite::PaintRows(engine::Image& image, int from, int to) const {
  const float unitsPerRow = size_.y / static_cast<float>(image.height);
  const std::string text = fmt::format(
      R"(<svg width="{}" height="{}" viewBox="{} {} {} {}" preserveAspectRatio="none"{}>{})",
      image.width, to - from, origin_.x, origin_.y + unitsPerRow * static_cast<float>(from),
      size_.x, unitsPerRow * static_cast<float>(to - from), attributes_, body_);
  const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source{
      SDL_RWFromConstMem(text.data(), static_cast<int>(text.size())), SDL_RWclose};
  const SdlSurface surface{IMG_LoadSizedSVG_RW(source.get(), 0, 0)};
  if (!surface) return;
  const int rowBytes = 4 * image.width;
  SDL_ConvertPixels(std::min(surface->w, image.width), std::min(surface->h, to - from),
                    surface->format->format, surface->pixels, surface->pitch,
                    SDL_PIXELFORMAT_RGBA32, &image.rgba[1UL * from * rowBytes], rowBytes);
}

void VectorSprite::Complain(std::string_view why) const {
  if (!complained_.exchange(true)) {
    engine::Log::Error(fmt::format("cannot draw the sprite {}: {}", file_, why));
  }
}

}  // namespace platform
