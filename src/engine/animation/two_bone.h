#pragma once

#include "engine/math/rotation.h"
#include "engine/math/vector.h"

namespace engine {

/// An arm or a leg, as two straight bones and the joint between them.
struct BentLimb {
  Vec3 upper;  ///< The direction of each bone, of unit length.
  Vec3 lower;
  Vec3 hinge;  ///< The unit axis about which `lower` turns into line with `upper`.
};

/// Bends a limb so that it spans `reach`, or comes as near as it can, with its middle joint
/// standing out toward `bulge`.
BentLimb BendLimb(float upperLength, float lowerLength, Vec3 reach, Vec3 bulge);

/// The rotation that takes -y to the unit vector `along` and +x to the unit vector `hinge`, which
/// is square to it: that of a bone which hangs straight down at rest.
Quat BoneRotation(Vec3 along, Vec3 hinge);

}  // namespace engine
