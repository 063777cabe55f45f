#pragma once

#include <optional>

#include "engine/math/rotation.h"

namespace engine {

/// The space that a collider fills at one moment, in the world's frame.
struct Volume {
  enum class Shape { Sphere, Capsule, Box };

  Shape shape = Shape::Sphere;
  Vec3 centre;
  Quat rotation;
  /// Half a box's edges; for a capsule, y is half the length of its straight part.
  Vec3 halfSize;
  /// Of a sphere or a capsule.
  float radius = 0;

  /// From the centre to the farthest point.
  float Reach() const { return glm::length(halfSize) + radius; }
};

/// A volume's even move, turn included, through one physics step.
struct Sweep {
  Volume from;
  Volume to;

  /// `share` runs from 0 at the start of the step to 1 at its end.
  Volume At(float share) const;
};

bool Overlap(const Volume& a, const Volume& b);

/// The share of the step at which two moving volumes first touch, if they do.
std::optional<float> FirstTouch(const Sweep& a, const Sweep& b);

}  // namespace engine
