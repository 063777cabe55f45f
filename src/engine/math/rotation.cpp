/*
 * Makes quaternions from angles and directions, and turns them back into Euler angles or a matrix.
 * FromEuler multiplies in the order y, x, z, and ToEuler reads the matrix columns for just that
 * order, so the two must change together. Zero and parallel directions are answered apart, since
 * no axis can be had from them.
 */
#include "engine/math/rotation.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace engine {
namespace {

Vec3 AnyPerpendicular(Vec3 unit) {
  return Normalised(glm::cross(std::abs(unit.y) < 0.9f ? kUp : kForward, unit));
}

}  // namespace

Quat AboutAxis(Vec3 axis, float degrees) { return glm::angleAxis(glm::radians(degrees), axis); }

Quat FromEuler(Vec3 degrees) {
  return AboutAxis(kUp, degrees.y) * AboutAxis(kRight, degrees.x) * AboutAxis(kForward, degrees.z);
}

Vec3 ToEuler(Quat rotation) {
  const Mat3 axes = glm::mat3_cast(rotation);
  const Vec3 forward = axes[2];
  const float level = std::hypot(forward.x, forward.z);
  const float pitch = std::atan2(-forward.y, level);
  // Looking straight up or down, yaw and roll are one turn: it is all given to the yaw.
  if (level < 1e-4f) return glm::degrees(Vec3{pitch, std::atan2(-axes[0].z, axes[0].x), 0});
  return glm::degrees(
      Vec3{pitch, std::atan2(forward.x, forward.z), std::atan2(axes[0].y, axes[1].y)});
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalised(forward);
  if (z == Vec3{}) return {};
  Vec3 x = Normalised(glm::cross(up, z));
  if (x == Vec3{}) x = AnyPerpendicular(z);
  return glm::quat_cast(Mat3{x, glm::cross(z, x), z});
}

Quat TurnBetween(Vec3 from, Vec3 to) {
  const Vec3 a = Normalised(from);
  const Vec3 b = Normalised(to);
  const float cosine = glm::dot(a, b);
  // Opposite directions leave a cross product of almost zero, and so no axis; any perpendicular
  // one gives the half turn.
  if (cosine < -0.999999f) return AboutAxis(AnyPerpendicular(a), 180);
  // Normalising halves the angle: at 90 degrees, w and the cross product both have length 1 and
  // become 0.707, the cosine and sine of 45.
  return glm::normalize(Quat{1 + cosine, glm::cross(a, b)});
}

Mat4 Placement::Matrix() const {
  const Mat3 axes = glm::mat3_cast(rotation);
  return {Vec4{axes[0] * scale.x, 0}, Vec4{axes[1] * scale.y, 0}, Vec4{axes[2] * scale.z, 0},
          Vec4{position, 1}};
}

}  // namespace engine
