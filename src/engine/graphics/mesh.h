#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/math/colour.h"
#include "engine/math/vector.h"

namespace engine {

struct Vertex {
  Vec3 position;
  Vec3 normal{0, 1, 0};
  /// (0, 0) is the top left of a texture.
  Vec2 uv;
  Colour colour;
  /// Read only for a skinned mesh: up to four bones, with weights that sum to 1.
  std::array<std::uint8_t, 4> bones{};
  Vec4 weights{1, 0, 0, 0};
};

/// Indexed triangles. A triangle (a, b, c) faces along cross(b - a, c - a). A mesh is shared as
/// `std::shared_ptr<const Mesh>`, and never changes once it has been drawn.
struct Mesh {
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
};

}  // namespace engine
