/*
 * Describes a text as a texture to be painted later, and keeps that texture until the text, style
 * or size changes.
 */
#include "engine/graphics/world_text.h"

#include "engine/scene/active_set.h"

namespace engine {
namespace {

constexpr float kTexelsAlongLongerSide = 1280;

}  // namespace

std::shared_ptr<const Texture> WorldText::Lettering() {
  const Vec2 units = size * kUnitsPerMetre;
  const TextLook look{text, style};
  if (lettering_) {
    const CanvasItem& drawn = lettering_->drawing.front();
    // Compared with what the old texture was made from, so direct changes to the public fields are
    // noticed.
    if (drawn.size == units && std::get<TextLook>(drawn.look) == look) return lettering_;
  }
  const float scale = kTexelsAlongLongerSide / std::max(units.x, units.y);
  // A size of (4, 2) is 400 by 200 units; the scale is 3.2, giving 1280 by 640 texels.
  const glm::ivec2 texels{glm::ceil(units * scale)};
  const Mat3 toTexels{scale, 0, 0, 0, scale, 0, 0, 0, 1};
  lettering_ = std::make_shared<const Texture>(
      Texture{.image = {texels.x, texels.y},
              .repeats = false,
              .drawing = {{.toWindow = toTexels, .size = units, .look = look}}});
  return lettering_;
}

void WorldText::BeforeEnable() { ActiveSet<WorldText>::Enter(*this); }

void WorldText::AfterDisable() { ActiveSet<WorldText>::Leave(*this); }

}  // namespace engine
