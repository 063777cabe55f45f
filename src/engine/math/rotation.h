#pragma once

#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/quaternion_geometric.hpp>

#include "engine/math/vector.h"

namespace engine {

/// Starts as no rotation. `a * b` turns by `b` first; `q * v` turns a vector.
using Quat = glm::quat;

/// Euler angles in degrees, applied about z, then x, then y. A positive x pitches forward down, a
/// positive y turns forward toward +x.
Quat FromEuler(Vec3 degrees);

/// The inverse of FromEuler: x in [-90, 90], y and z in [-180, 180].
Vec3 ToEuler(Quat rotation);

/// A turn about a unit axis, in the same sense as the Euler angles.
Quat AboutAxis(Vec3 axis, float degrees);

/// Turns +z onto `forward` and +y as near to `up` as it gets; no rotation for a zero `forward`.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);

/// The shortest turn that takes one direction onto another.
Quat TurnBetween(Vec3 from, Vec3 to);

/// Normalised linear interpolation the short way round, with `t` clamped to [0, 1].
inline Quat Nlerp(Quat a, Quat b, float t) {
  t = Clamp01(t);
  return glm::normalize(a * (1 - t) + b * (glm::dot(a, b) < 0 ? -t : t));
}

/// Where something stands relative to its parent.
struct Placement {
  Vec3 position;
  Quat rotation;
  Vec3 scale{1};

  /// Scales, then turns, then moves.
  Mat4 Matrix() const;
};

}  // namespace engine
