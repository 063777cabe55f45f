#include "engine/math/vector.h"

#include <cmath>

namespace engine {

Vec3 Normalised(Vec3 v) {
  constexpr float kShortest = 1e-6f;
  const float length = glm::length(v);
  return length > kShortest ? v / length : Vec3{};
}

float AngleBetween(Vec3 a, Vec3 b) {
  if (Normalised(a) == Vec3{} || Normalised(b) == Vec3{}) return 0;
  // Unlike acos, this stays exact near 0, 90 and 180 degrees, where band edges lie.
  const double radians = std::atan2(double{glm::length(glm::cross(a, b))}, double{glm::dot(a, b)});
  return static_cast<float>(glm::degrees(radians));
}

float SignedAngle(Vec3 a, Vec3 b, Vec3 axis) {
  const float angle = AngleBetween(a, b);
  return glm::dot(axis, glm::cross(a, b)) < 0 ? -angle : angle;
}

}  // namespace engine
