#pragma once

#include "engine/math/vector.h"

namespace engine {

class SceneObject;

/// A visitor's collider touching a trigger during one physics step.
struct Visit {
  SceneObject& visitor;
  SceneObject& trigger;
  /// Where the visitor was when the two first touched in this step. Its object is by now at the end
  /// of the step's move, which at 25 m/s is half a metre long.
  Vec3 position;
};

/// A second base for a component that wants to hear of contacts. They go to the running listeners
/// on the collider's own object or, if it has none, on the nearest object above it that has one.
///
/// The visits of a step are told in the order in which they happened. One whose visitor or trigger
/// an earlier handler has hidden, disabled or placed is dropped.
class ContactListener {
 public:
  virtual ~ContactListener() = default;

  /// The visitor has come into the trigger. Hiding or disabling either forgets that it is inside.
  virtual void OnVisitorEntered(const Visit& /*visit*/) {}

  /// At every step in which the two touch, that of the entry included.
  virtual void OnVisitorInside(const Visit& /*visit*/) {}

  /// This object's dynamic body has struck `scenery`, having been clear of it before.
  virtual void OnImpact(SceneObject& /*scenery*/) {}
};

}  // namespace engine
