#pragma once

#include <vector>

#include "engine/graphics/lighting.h"
#include "platform/gl/bounds.h"

namespace platform {

/// A square of the shadow map, fitted round a few casters whose shadows may touch. Players stand
/// far apart on a large field, so a tile each is many times sharper than one map over them all.
struct ShadowTile {
  /// Positions in the list of casters.
  std::vector<std::size_t> casters;
  /// In texels of the map.
  glm::ivec2 corner;
  int side = 0;
  /// To the tile's own clip space.
  engine::Mat4 worldToClip;
  /// To texture coordinates in the whole map, and depth.
  engine::Mat4 worldToMap;
  /// The patch of ground that the shadows may reach: one corner and the two sides that leave it.
  engine::Mat3 ground;
};

/// Round a caster and its shadow on the ground.
Bounds WithShadow(const Bounds& caster, engine::Vec3 towardSun);

/// Shares the map out, the best of it to what looks largest from `eye`. No two tiles reach the same
/// ground. When there are too many groups, those that look smallest get none.
std::vector<ShadowTile> PlanShadowTiles(const std::vector<Bounds>& casters,
                                        const engine::Lighting& lighting, engine::Vec3 eye);

}  // namespace platform
