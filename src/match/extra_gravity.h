#pragma once

#include "engine/physics/rigid_body.h"

namespace Corvane::P2 {

/// Pulls the rigid body of its object down harder than gravity does, so that a hit ball comes down
/// within a small ground.
class ExtraGravity : public engine::Component {
 public:
  /// Metres a second squared, on top of gravity.
  float ballGravity = 9.81f;

 protected:
  void OnFirstFrame() override;
  void OnPhysicsStep() override;

 private:
  engine::Ref<engine::RigidBody> rb;
};

}  // namespace Corvane::P2
