#pragma once

#include <vector>

#include "engine/math/rotation.h"

namespace engine {

/// A node of a tree of placements. Names without "Local" are in the world's frame, and are worked
/// out when asked for and kept until something above moves.
class Transform {
 public:
  const Placement& Local() const { return local_; }
  Vec3 LocalPosition() const { return local_.position; }
  Quat LocalRotation() const { return local_.rotation; }
  Vec3 LocalEuler() const { return ToEuler(local_.rotation); }
  Vec3 LocalScale() const { return local_.scale; }

  void SetLocal(const Placement& placement) { Change().local_ = placement; }
  void SetLocalPosition(Vec3 position) { Change().local_.position = position; }
  void SetLocalRotation(Quat rotation) { Change().local_.rotation = rotation; }
  void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
  void SetLocalScale(Vec3 scale) { Change().local_.scale = scale; }

  const Mat4& Matrix() const { return Resolved().matrix_; }
  Vec3 Position() const { return Matrix()[3]; }
  Quat Rotation() const { return Resolved().rotation_; }
  Vec3 Euler() const { return ToEuler(Rotation()); }
  /// The lengths of the three axes in the world.
  Vec3 Scale() const;
  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Forward() const { return Rotation() * kForward; }

  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }

  Vec3 PointToWorld(Vec3 local) const { return Matrix() * Vec4{local, 1}; }
  Vec3 PointToLocal(Vec3 world) const;

 protected:
  Transform() = default;
  ~Transform() = default;

  /// Hangs this node last under `parent`, or under nothing, keeping its local placement.
  void Attach(Transform* parent);

 private:
  Transform& Change() {
    if (!stale_) MarkStale();
    return *this;
  }
  const Transform& Resolved() const {
    if (stale_) Resolve();
    return *this;
  }
  void MarkStale();
  void Resolve() const;

  Placement local_;
  Transform* above_ = nullptr;
  std::vector<Transform*> below_;
  // Whatever hangs under a stale node is stale too.
  mutable bool stale_ = true;
  mutable Mat4 matrix_;
  mutable Quat rotation_;
};

}  // namespace engine
