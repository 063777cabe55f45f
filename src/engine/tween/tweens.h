#pragma once

#include <type_traits>

#include "engine/math/rotation.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"

namespace engine {

/// Takes a number or a vector of `target` to `to`. `read` and `write` are only called while the
/// target lives.
template <class Value, class Read, class Write>
Tween TweenValue(Referable& target, Read read, Write write, Value to, float seconds) {
  return {target, seconds, [=]() -> Tween::Writer {
            return [=, from = read()](float t) { write(t == 1 ? to : from + (to - from) * t); };
          }};
}

/// The same for a public field: `TweenField(camera, &Camera::fieldOfView, 20, 4)`.
template <class Target, class Value>
Tween TweenField(Target& target, Value Target::*field, std::type_identity_t<Value> to,
                 float seconds) {
  Value* value = &(target.*field);
  return TweenValue(
      target, [value] { return *value; }, [value](Value next) { *value = next; }, to, seconds);
}

Tween TweenPosition(SceneObject& object, Vec3 to, float seconds);
Tween TweenLocalPosition(SceneObject& object, Vec3 to, float seconds);
/// Each Euler angle, in degrees, turns the short way round, so a level camera stays level.
Tween TweenLocalEuler(SceneObject& object, Vec3 to, float seconds);
Tween TweenScale(SceneObject& object, Vec3 to, float seconds);

}  // namespace engine
