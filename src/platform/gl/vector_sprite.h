#pragma once

#include <filesystem>
#include <string>

#include "engine/graphics/image.h"
#include "engine/math/vector.h"

namespace platform {

/// An SVG drawing.
class VectorSprite {
 public:
  /// A file that is missing or has no view box is logged, and gives a sprite without a size.
  explicit VectorSprite(const std::filesystem::path& file);

  /// In the drawing's own units.
  engine::Vec2 Size() const { return size_; }

  /// The whole drawing over exactly that many pixels, stretched if need be.
  engine::Image Rasterise(glm::ivec2 pixels) const;

 private:
  void PaintRows(engine::Image& image, int from, int to) const;

  /// What follows the opening tag.
  std::string body_;
  engine::Vec2 origin_;
  engine::Vec2 size_;
  /// The opening tag's attributes, without those that give its size.
  std::string attributes_;
};

}  // namespace platform
