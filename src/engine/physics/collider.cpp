/*
 * Works out a collider's volume in the world from its own measures and its object's present
 * placing, and keeps it listed with Physics while it runs.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"

namespace engine {

Volume Collider::Placed(Volume::Shape shape) const {
  return {.shape = shape, .centre = Object().PointToWorld(centre), .rotation = Object().Rotation()};
}

void Collider::BeforeEnable() { Physics::Current().Enter(*this); }

void Collider::AfterDisable() { Physics::Current().Leave(*this); }

Volume SphereCollider::InWorld() const {
  const Vec3 scale = Object().Scale();
  Volume volume = Placed(Volume::Shape::Sphere);
  volume.radius = radius * std::max({scale.x, scale.y, scale.z});
  return volume;
}

Volume BoxCollider::InWorld() const {
  Volume volume = Placed(Volume::Shape::Box);
  volume.halfSize = size * Object().Scale() / 2.0f;
  return volume;
}

Volume CapsuleCollider::InWorld() const {
  const Vec3 scale = Object().Scale();
  Volume volume = Placed(Volume::Shape::Capsule);
  volume.radius = radius * std::max(scale.x, scale.z);
  // Half the straight part between the caps: height 2 and radius 0.5 at scale 1 give 0.5. Where
  // the caps alone exceed the height, 0 leaves a sphere.
  volume.halfSize.y = std::max(height * scale.y / 2 - volume.radius, 0.0f);
  return volume;
}

}  // namespace engine
