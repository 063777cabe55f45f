/*
 * Converts between world and local placement, and caches the world matrix and rotation. Attach
 * links a transform to its parent in both directions, and a change is passed on to those below.
 * Resolve fills the cache again.
 */
#include "engine/scene/transform.h"

#include <glm/matrix.hpp>

namespace engine {

Vec3 Transform::Scale() const {
  const Mat3 axes{Matrix()};
  // Lengths carry no sign, so an axis scaled by -2 reads as 2.
  return {glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])};
}

void Transform::SetPosition(Vec3 position) {
  SetLocalPosition(above_ ? above_->PointToLocal(position) : position);
}

void Transform::SetRotation(Quat rotation) {
  // For a unit quaternion the conjugate is the inverse, so this takes the parent's rotation off;
  // normalizing removes rounding drift.
  SetLocalRotation(above_ ? glm::normalize(glm::conjugate(above_->Rotation()) * rotation)
                          : rotation);
}

Vec3 Transform::PointToLocal(Vec3 world) const {
  return glm::inverse(Mat3{Matrix()}) * (world - Position());
}

void Transform::Attach(Transform* parent) {
  if (above_) std::erase(above_->below_, this);
  above_ = parent;
  if (above_) above_->below_.push_back(this);
  Change();
}

void Transform::MarkStale() {
  stale_ = true;
  for (Transform* child : below_) child->Change();
}

void Transform::Resolve() const {
  // The next line reads the parent's rotation_ directly and relies on this Matrix() call having
  // refreshed it.
  matrix_ = above_ ? above_->Matrix() * local_.Matrix() : local_.Matrix();
  rotation_ = above_ ? above_->rotation_ * local_.rotation : local_.rotation;
  stale_ = false;
}

}  // namespace engine
