#pragma once

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <variant>

#include "engine/physics/volume.h"

// Our types as Bullet wants them. For the sources of this folder only.
namespace engine {

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat FromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

inline btTransform PoseOf(const Volume& volume) {
  const Quat q = volume.rotation;
  return btTransform{btQuaternion{q.x, q.y, q.z, q.w}, ToBullet(volume.centre)};
}

/// A volume's shape, held by value. Its margin is exactly the volume's radius.
class BulletShape {
 public:
  explicit BulletShape(const Volume& volume)
      : shape_(std::in_place_type<btSphereShape>, volume.radius) {
    if (volume.shape == Volume::Shape::Capsule) {
      shape_.emplace<btCapsuleShape>(volume.radius, 2 * volume.halfSize.y);
    } else if (volume.shape == Volume::Shape::Box) {
      shape_.emplace<btBoxShape>(ToBullet(volume.halfSize)).setMargin(0);
    }
  }

  btConvexShape* Get() {
    return std::visit([](btConvexShape& shape) { return &shape; }, shape_);
  }

 private:
  std::variant<btSphereShape, btCapsuleShape, btBoxShape> shape_;
};

}  // namespace engine
