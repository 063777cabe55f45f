/*
 * Blends between the placements recorded before and after a physics step. The recorder notes both
 * for each active component, and DrawnMatrix applies the blend to whatever lies under such an
 * object.
 */
#include "engine/graphics/smoothed_motion.h"

#include <glm/matrix.hpp>

#include "engine/scene/active_set.h"

namespace engine {
namespace {

/// Further than anything travels in one step, in metres.
constexpr float kLeap = 1.5f;

}  // namespace

class SmoothedMotion::Recorder final : public System {
  void OnBeforePhysicsStep() override {
    for (auto* motion : ActiveSet<SmoothedMotion>::All()) motion->beforeStep_ = motion->Now();
  }
  void OnAfterPhysicsStep() override {
    for (auto* motion : ActiveSet<SmoothedMotion>::All()) motion->afterStep_ = motion->Now();
  }
};

Mat4 SmoothedMotion::DrawnMatrix(const SceneObject& object) {
  for (const SmoothedMotion* motion : ActiveSet<SmoothedMotion>::All()) {
    if (!object.IsWithin(motion->Object())) continue;
    // Without a blend the search goes on, as another smoothed object may also stand above this
    // one.
    if (const auto drawn = motion->Drawn()) {
      // Swaps the present placement for the drawn one: with the smoothed object at x = 2 but drawn
      // at 1, a child at 5 is drawn at 4.
      return drawn->Matrix() * glm::inverse(motion->Now().Matrix()) * object.Matrix();
    }
  }
  return object.Matrix();
}

void SmoothedMotion::BeforeEnable() {
  World::Current().Use<Recorder>();
  ActiveSet<SmoothedMotion>::Enter(*this);
  // Forgets placements from before a pause, which would otherwise be blended with the new one.
  beforeStep_ = afterStep_ = std::nullopt;
}

void SmoothedMotion::AfterDisable() { ActiveSet<SmoothedMotion>::Leave(*this); }

Placement SmoothedMotion::Now() const { return {Object().Position(), Object().Rotation()}; }

std::optional<Placement> SmoothedMotion::Drawn() const {
  if (!beforeStep_ || !afterStep_) return std::nullopt;
  const Placement now = Now();
  // The exact comparison works because an untouched object still has the placement recorded after
  // the step.
  const bool movedSince =
      now.position != afterStep_->position || now.rotation != afterStep_->rotation;
  if (movedSince || glm::distance(beforeStep_->position, now.position) > kLeap) return std::nullopt;
  const float fraction = World::Current().StepFraction();
  return Placement{Lerp(beforeStep_->position, now.position, fraction),
                   Nlerp(beforeStep_->rotation, now.rotation, fraction)};
}

}  // namespace engine
