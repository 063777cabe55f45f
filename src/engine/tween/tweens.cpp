/*
 * Makes tweens of an object's placement from pairs of Transform getters and setters; local angles
 * get a start of their own.
 */
#include "engine/tween/tweens.h"

#include <cmath>

namespace engine {
namespace {

Tween TweenPlacement(SceneObject& object, Vec3 (Transform::*read)() const,
                     void (Transform::*write)(Vec3), Vec3 to, float seconds) {
  // The lambdas hold the object by reference.
  return TweenValue(
      object, [&object, read] { return (object.*read)(); },
      [&object, write](Vec3 value) { (object.*write)(value); }, to, seconds);
}

}  // namespace

Tween TweenPosition(SceneObject& object, Vec3 to, float seconds) {
  return TweenPlacement(object, &Transform::Position, &Transform::SetPosition, to, seconds);
}

Tween TweenLocalPosition(SceneObject& object, Vec3 to, float seconds) {
  return TweenPlacement(object, &Transform::LocalPosition, &Transform::SetLocalPosition, to,
                        seconds);
}

Tween TweenLocalEuler(SceneObject& object, Vec3 to, float seconds) {
  const auto nearestStart = [&object, to] {
    Vec3 from = object.LocalEuler();
    // Moves the start by whole turns to within 180 degrees of the target: from 350 to 10,
    // remainder(340, 360) is -20, so the start becomes -10 and the object turns 20 degrees, not
    // 340.
    for (int i = 0; i < 3; ++i) from[i] = to[i] + std::remainder(from[i] - to[i], 360.0f);
    return from;
  };
  return TweenValue(
      object, nearestStart, [&object](Vec3 degrees) { object.SetLocalEuler(degrees); }, to,
      seconds);
}

Tween TweenScale(SceneObject& object, Vec3 to, float seconds) {
  return TweenPlacement(object, &Transform::LocalScale, &Transform::SetLocalScale, to, seconds);
}

}  // namespace engine
