#pragma once

#include <atomic>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/graphics/image.h"
#include "engine/math/vector.h"

namespace platform {

/// An SVG drawing. A damaged file is logged once, as an error that names it.
class VectorSprite {
 public:
  /// A file that is missing or has no view box gives a sprite without a size. One that is cut short
  /// draws what it can.
  explicit VectorSprite(const std::filesystem::path& file);
  VectorSprite(const VectorSprite&) = delete;
  VectorSprite& operator=(const VectorSprite&) = delete;

  /// In the drawing's own units.
  engine::Vec2 Size() const { return size_; }

  /// The whole drawing over exactly that many pixels, stretched if need be. From any thread; if
  /// nothing in the file can be drawn, the first raster large enough to tell is logged.
  engine::Image Rasterise(glm::ivec2 pixels) const;

 private:
  void PaintRows(engine::Image& image, int from, int to) const;
  void Complain(std::string_view why) const;

  std::string file_;

  /// What follows the opening tag.
  std::string body_;
  engine::Vec2 origin_;
  engine::Vec2 size_;
  /// The opening tag's attributes, without those that give its size.
  std::string attributes_;
  mutable std::atomic<bool> complained_ = false;
};

}  // namespace platform
