#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/canvas_item.h"
#include "engine/graphics/image.h"
#include "engine/math/colour.h"
#include "engine/math/vector.h"

namespace engine {

/// A picture to wrap round a mesh. Shared as `std::shared_ptr<const Texture>`, and never changed.
struct Texture {
  /// The pixels; or only the size, where `sprite` or `drawing` is given.
  Image image;
  /// If not empty, sprites/<sprite>.svg is rasterised at the image's size when first drawn.
  std::string sprite;
  bool repeats = true;
  /// If not empty, painted when first drawn on a clear canvas whose window is the image.
  std::vector<CanvasItem> drawing;
};

/// How a mesh is drawn. Its colour is the product of the vertex colour, `colour` and the texture.
struct Material {
  Colour colour;
  std::shared_ptr<const Texture> texture;
  Vec2 textureOffset;
  /// Strength of the sun's highlight, 0 to 1.
  float gloss = 0;
  bool lit = true;
  /// Blended by alpha over all that is opaque.
  bool transparent = false;
  bool doubleSided = false;
  bool castsShadow = true;
  bool receivesShadow = true;
};

}  // namespace engine
