#pragma once

#include <array>
#include <glm/matrix.hpp>
#include <limits>

#include "engine/math/vector.h"

namespace platform {

/// A box along the axes. It starts empty.
struct Bounds {
  engine::Vec3 min{std::numeric_limits<float>::max()};
  engine::Vec3 max{std::numeric_limits<float>::lowest()};

  bool IsEmpty() const { return min.x > max.x; }
  engine::Vec3 Centre() const { return (min + max) / 2.0f; }
  engine::Vec3 Size() const { return max - min; }

  void Include(engine::Vec3 point) { Include(Bounds{point, point}); }
  void Include(const Bounds& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
  }

  /// Round this box as `matrix`, which must not be a projection, leaves it.
  Bounds Through(const engine::Mat4& matrix) const {
    if (IsEmpty()) return {};
    const engine::Vec3 centre{matrix * engine::Vec4{Centre(), 1}};
    engine::Vec3 reach;
    for (int axis = 0; axis < 3; ++axis) {
      reach += glm::abs(engine::Vec3{matrix[axis]}) * (Size()[axis] / 2);
    }
    return {centre - reach, centre + reach};
  }
};

/// The part of the world that a picture shows.
class Frustum {
 public:
  explicit Frustum(const engine::Mat4& worldToClip) {
    const engine::Mat4 rows = glm::transpose(worldToClip);
    for (int side = 0; side < 6; ++side) {
      planes_[side] = side % 2 == 0 ? rows[3] + rows[side / 2] : rows[3] - rows[side / 2];
    }
  }

  /// Never false for a box that is in view; now and then true for one that is just out of it.
  bool MayShow(const Bounds& box) const {
    if (box.IsEmpty()) return false;
    for (const engine::Vec4& plane : planes_) {
      const engine::Vec3 inward{plane};
      const float reach = glm::dot(glm::abs(inward), box.Size() / 2.0f);
      if (glm::dot(inward, box.Centre()) + plane.w + reach < 0) return false;
    }
    return true;
  }

 private:
  std::array<engine::Vec4, 6> planes_;
};

}  // namespace platform
