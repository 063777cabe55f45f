#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace engine {

/// Makes the solid collider on its own object a visitor to triggers and, unless it is kinematic,
/// moves that object under gravity and bounces it off the scenery. The collider is to be centred on
/// the object. Bodies do not meet one another.
///
/// A hidden body stays where it is. Placing, showing, freeing and pushing it work in any order
/// within one call: each step starts from wherever the object then stands.
class RigidBody final : public Component {
 public:
  /// Metres a second squared, toward -y.
  static constexpr float kGravity = 9.81f;

  /// Kilograms; above 0.
  float mass = 1;
  /// The share of its speed that the air takes in a second, 0 to 1.
  float drag = 0;
  /// Moved by others (an animation, say) and not by the physics; pushes have no effect.
  bool isKinematic = false;
  /// Metres a second.
  Vec3 velocity;
  /// Radians a second about the world's axes.
  Vec3 spin;

  /// Takes away velocity and spin.
  void Halt() { velocity = spin = {}; }

  /// Changes the velocity at once by `impulse` over the mass.
  void Push(Vec3 impulse) {
    if (!isKinematic) velocity += impulse / mass;
  }

  /// Frees the body, and sends it off from rest.
  void Launch(Vec3 impulse) {
    isKinematic = false;
    Halt();
    Push(impulse);
  }

  /// Adds to gravity for the coming step alone, whatever the mass. For OnPhysicsStep.
  void Accelerate(Vec3 acceleration) {
    if (!isKinematic) acceleration_ += acceleration;
  }

 private:
  friend class Dynamics;

  Vec3 acceleration_;
};

}  // namespace engine
