/*
 * Bends a two-bone limb by the law of cosines, and turns a bone's direction and hinge into a
 * rotation.
 */
#include "engine/animation/two_bone.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace engine {
namespace {

constexpr float kTiny = 1e-5f;

/// The unit vector square to the unit `axis` that lies nearest to `toward`; any, if they align.
Vec3 SquareTo(Vec3 axis, Vec3 toward) {
  Vec3 square = toward - axis * glm::dot(toward, axis);
  if (glm::length(square) < kTiny) {
    square = glm::cross(axis, std::abs(axis.x) < 0.9f ? Vec3(1, 0, 0) : Vec3(0, 1, 0));
  }
  return glm::normalize(square);
}

}  // namespace

BentLimb BendLimb(float upperLength, float lowerLength, Vec3 reach, Vec3 bulge) {
  const float asked = glm::length(reach);
  const Vec3 axis = asked > kTiny ? reach / asked : Vec3(0, -1, 0);
  // The small margin keeps the span above zero for bones of equal length, since it is a divisor
  // below.
  const float span =
      std::clamp(asked, std::abs(upperLength - lowerLength) + kTiny, upperLength + lowerLength);
  const Vec3 out = SquareTo(axis, bulge);

  // Bones of 3 and 4 spanning 5 put the joint 1.8 along the axis and 2.4 aside. At full stretch
  // rounding can make the root's argument negative, so it is held at zero.
  const float along =
      (span * span + upperLength * upperLength - lowerLength * lowerLength) / (2 * span);
  const float aside = std::sqrt(std::max(0.0f, upperLength * upperLength - along * along));
  const Vec3 joint = axis * along + out * aside;
  return {glm::normalize(joint), glm::normalize(axis * span - joint), glm::cross(axis, out)};
}

Quat BoneRotation(Vec3 along, Vec3 hinge) {
  // The columns are the images of x, y and z; the third is the cross product of the first two,
  // which keeps the matrix a pure rotation.
  return glm::quat_cast(glm::mat3(hinge, -along, glm::cross(along, hinge)));
}

}  // namespace engine
