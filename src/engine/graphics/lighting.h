#pragma once

#include "engine/math/colour.h"
#include "engine/math/vector.h"

namespace engine {

/// The sun's shadows. They are fitted closely round whatever casts them, and fall on other casters
/// and on the ground, the plane y = 0. The shade of the scenery is painted into it.
struct ShadowSettings {
  enum class Kind { None, Hard };
  /// Texels along a side of the shadow map.
  enum class Resolution { Low = 512, Medium = 1024, High = 2048 };

  Kind kind = Kind::Hard;
  Resolution resolution = Resolution::Medium;
  /// Nothing further than this from the camera casts a shadow, in metres.
  float distance = 70;
  /// How far the shadow map's near plane is drawn back from the casters, in metres.
  float nearPlaneOffset = 3;
};

/// The light of all scenes: a flat ambient colour and one sun.
struct Lighting {
  /// The world's own, which stays as it is set for the rest of the run.
  static Lighting& Current();

  Colour ambient = Colour::Hex(0xB5C0D4);
  Colour sun = Colour::Hex(0xFFEBC4);
  /// A unit vector, above the horizon.
  Vec3 towardSun = glm::normalize(Vec3{0.36f, 0.8f, 0.48f});
  ShadowSettings shadows;
};

}  // namespace engine
