#pragma once

#include "engine/math/rotation.h"

namespace engine {

/// Where a scene is seen from. The eye looks along its +z, with its +x to the right of the picture.
struct View {
  /// Nothing nearer or further than these is drawn, in metres.
  static constexpr float kNear = 0.3f;
  static constexpr float kFar = 600;

  Vec3 position;
  Quat rotation;
  /// From the bottom of the picture to its top, in degrees.
  float fieldOfView = 60;

  /// From the world to clip space, -1 to 1 on every axis, for a picture of that shape.
  Mat4 WorldToClip(Vec2 pictureSize) const;
};

}  // namespace engine
