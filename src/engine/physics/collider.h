#pragma once

#include <cstdint>
#include <limits>

#include "engine/physics/volume.h"
#include "engine/scene/component.h"

namespace engine {

class RigidBody;

/// What a solid collider feels like. In a contact the two sides' values are multiplied.
struct Surface {
  /// The share of the approach speed that a bounce gives back, 0 to 1.
  float bounciness = 0;
  float friction = 0.7f;
};

/// Gives its object a shape, which follows the object's position, rotation and scale. It exists for
/// the physics while it runs: disable it or hide its object to take it out.
///
/// A collider plays one of three roles:
///   - a trigger stops nothing, and reports visitors to a ContactListener;
///   - a solid collider whose own object has a RigidBody is a visitor, the only kind triggers see;
///   - any other solid collider is scenery, which dynamic bodies bounce off. It must not move.
/// Rays meet all three.
class Collider : public Component {
 public:
  /// Read when the collider starts to run.
  bool isTrigger = false;
  /// The shape's middle, in the object's frame.
  Vec3 centre;
  Surface surface;
  /// Of scenery: metres a second that a body loses for each second it rolls on it.
  float rollingResistance = 0;

  virtual Volume InWorld() const = 0;

 protected:
  /// A volume with the centre and rotation filled in.
  Volume Placed(Volume::Shape shape) const;

  void BeforeEnable() override;
  void AfterDisable() override;

 private:
  friend class Physics;

  static constexpr std::int64_t kNever = std::numeric_limits<std::int64_t>::min();

  RigidBody* body_ = nullptr;
  Sweep sweep_;
  /// The physics step that `sweep_` belongs to.
  std::int64_t sweptAt_ = kNever;
};

class SphereCollider final : public Collider {
 public:
  explicit SphereCollider(float sphereRadius = 0.5f) : radius(sphereRadius) {}

  /// Grows with the largest axis of the object's scale.
  float radius;

  Volume InWorld() const override;
};

class BoxCollider final : public Collider {
 public:
  explicit BoxCollider(Vec3 edges = Vec3{1}) : size(edges) {}

  /// Whole edges.
  Vec3 size;

  Volume InWorld() const override;
};

/// Stands along its object's y axis.
class CapsuleCollider final : public Collider {
 public:
  explicit CapsuleCollider(float capsuleRadius = 0.5f, float capsuleHeight = 2)
      : radius(capsuleRadius), height(capsuleHeight) {}

  float radius;
  /// From tip to tip.
  float height;

  Volume InWorld() const override;
};

}  // namespace engine
