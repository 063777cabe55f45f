#include "engine/physics/volume.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/bullet_types.h"

namespace engine {
namespace {

/// The shortest stride of a sweep, in metres, and so the accuracy of the place of a touch.
constexpr float kFinestStride = 0.001f;
/// Keeps a sweep of absurd length moving on in single precision.
constexpr float kFinestShare = 1e-6f;

/// Metres between two volumes; 0 or less where they touch.
float Gap(const Volume& a, const Volume& b) {
  // Measured around a's centre, where single precision is at its best.
  btTransform poseA = PoseOf(a);
  btTransform poseB = PoseOf(b);
  poseB.getOrigin() -= poseA.getOrigin();
  poseA.getOrigin().setZero();

  btGjkEpaSolver2::sResults cores;
  const bool apart = btGjkEpaSolver2::Distance(BulletShape(a).Get(), poseA, BulletShape(b).Get(),
                                               poseB, poseB.getOrigin(), cores);
  return apart ? cores.distance - a.radius - b.radius : 0;
}

/// The farthest that turning alone carries any point of the volume's surface outward.
float SwingOf(const Sweep& sweep) {
  const float cosine = std::min(std::abs(glm::dot(sweep.from.rotation, sweep.to.rotation)), 1.0f);
  return 2 * std::acos(cosine) * glm::length(sweep.to.halfSize);
}

/// Whether a point moving from `start` by `travel` comes within `reach` of the origin.
bool PassesNear(Vec3 start, Vec3 travel, float reach) {
  const float travelSquared = glm::dot(travel, travel);
  const float share = travelSquared > 0 ? Clamp01(-glm::dot(start, travel) / travelSquared) : 0;
  return glm::length(start + travel * share) <= reach;
}

}  // namespace

Volume Sweep::At(float share) const {
  Volume volume = to;
  volume.centre = Lerp(from.centre, to.centre, share);
  volume.rotation = Nlerp(from.rotation, to.rotation, share);
  return volume;
}

bool Overlap(const Volume& a, const Volume& b) { return Gap(a, b) <= 0; }

std::optional<float> FirstTouch(const Sweep& a, const Sweep& b) {
  const Vec3 offset = a.from.centre - b.from.centre;
  const Vec3 travel = a.to.centre - b.to.centre - offset;
  if (!PassesNear(offset, travel, a.to.Reach() + b.to.Reach())) return std::nullopt;

  // The gap closes by no more than this in the whole step, so a stride of one gap skips nothing.
  const float closing = std::max(glm::length(travel) + SwingOf(a) + SwingOf(b), kFinestStride);
  for (float share = 0;;) {
    const float gap = Gap(a.At(share), b.At(share));
    if (gap <= 0) return share;
    if (!(share < 1)) return std::nullopt;
    share = std::min(share + std::max(std::max(gap, kFinestStride) / closing, kFinestShare), 1.0f);
  }
}

}  // namespace engine
