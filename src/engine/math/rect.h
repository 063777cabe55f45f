/*
 * Describes a rectangle by its least and greatest corners.
 */
#pragma once

#include "engine/math/vector.h"

namespace engine {

/// An upright rectangle between two corners.
struct Rect {
  Vec2 min;
  Vec2 max;

  Vec2 Size() const { return max - min; }
  Vec2 Centre() const { return (min + max) / 2.0f; }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  // The max edges are outside, so neighbours share no point.
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
  Rect Intersection(const Rect& other) const {
    // Rectangles that do not meet give one that IsEmpty.
    return {glm::max(min, other.min), glm::min(max, other.max)};
  }
  bool operator==(const Rect&) const = default;
};

}  // namespace engine
