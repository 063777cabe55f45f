#pragma once

#include <optional>

#include "engine/math/rotation.h"
#include "engine/math/vector.h"

namespace engine {

class SceneObject;

/// Where a wrist is wanted, in the world. The weights run from 0 (as animated) to 1.
struct HandGoal {
  Vec3 position;
  Quat rotation;
  float positionWeight = 0;
  float rotationWeight = 0;
  /// The way for the elbow to point, in the world. None: the way it does in the animation.
  std::optional<Vec3> elbowDirection;
};

/// What is asked of a body in one frame. Every frame starts with nothing asked, and the animator
/// eases the body into and out of whatever is.
struct IkGoals {
  Vec3 lookPoint;  ///< In the world. One that is behind him or very far off is let go.
  float lookWeight = 0;
  HandGoal leftHand;
  HandGoal rightHand;

  /// Turns the head fully to `target`, unless that is hidden.
  void LookAt(const SceneObject& target);
};

/// A second base for a component on an animator's object that steers the head or the hands.
class IkSource {
 public:
  /// Called every frame while the component is enabled, once the clips have posed the body.
  virtual void OnIkPass(IkGoals& goals) = 0;

 protected:
  ~IkSource() = default;
};

/// Three bones, each the parent of the next. The elbow is a hinge about its own x axis.
struct ArmBones {
  SceneObject* upper = nullptr;
  SceneObject* fore = nullptr;
  SceneObject* hand = nullptr;
};

/// The bones that IK may turn, all below the animator. The head looks along its own +z.
struct IkRig {
  SceneObject* neck = nullptr;
  SceneObject* head = nullptr;
  ArmBones leftArm;
  ArmBones rightArm;
};

}  // namespace engine
