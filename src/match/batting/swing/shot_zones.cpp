/*
 * Decides which shot zones the ball can meet and which of them counts. `SwingWindows` tracks how
 * far the swing has come and shows the zones whose window holds that value. A zone that finds the
 * ball reports it on the event bus, and `FakeColliderController` keeps the first report and
 * ignores the rest until its flag is cleared, as it is for the next delivery.
 */
#include "match/batting/swing/shot_zones.h"

#include <algorithm>

#include "core/corvane_strings.h"
#include "engine/time/game_time.h"

namespace Corvane::P2 {
namespace {

/// The way in which the thumb travels, by `ShotType`.
constexpr engine::Vec2 kSwingDirections[] = {{0, 0}, {1, 0}, {-1, 0}, {0, -1}};

}  // namespace

void CollisionHandler::OnVisitorInside(const engine::Visit& visit) {
  if (visit.visitor.tag != CorvaneStrings::Ball2Tag) return;
  OvroEventHandler::TriggerEvent(EventID::EVENT_ON_FAKE_COLLIDER_TRIGGERED, collisionType);
}

FakeColliderController::FakeColliderController() {
  Listen(EventID::EVENT_BOTH_READY_DELIVERY, &FakeColliderController::Reset);
  Listen(EventID::EVENT_ON_FAKE_COLLIDER_TRIGGERED,
         &FakeColliderController::EventOnFakeColliderTriggered);
}

void FakeColliderController::Reset() {
  isFakeColliderTriggered = false;
  fakeCollisionType = FakeCollisionType::FC_None;
}

void FakeColliderController::EventOnFakeColliderTriggered(const Payload& zone) {
  if (isFakeColliderTriggered) return;
  isFakeColliderTriggered = true;
  fakeCollisionType = zone.As<FakeCollisionType>();
  if (fakeCollisionType == FakeCollisionType::FC_CUTS_FOLLOW) {
    OvroEventHandler::TriggerEvent(EventID::EVENT_ON_CUT_SHOT_COLLIDER_FOLLOWER_TRIGGER);
  }
}

void SwingWindows::OnPhysicsStep() {
  const ShotType shot = bat->SelectedShot();
  // A pull starts at (-1, 0), and its dot product with (1, 0) gives the -1 at which a swing
  // begins.
  const float thumb = shot == ShotType::None ? 0
                                             : glm::dot(bat->GetJoystickDirection(),
                                                        kSwingDirections[static_cast<int>(shot)]);
  const auto carriedOn = [this](float seconds) {
    return std::min(std::max(swing_, 0.0f) + engine::kPhysicsStepSeconds / seconds, 1.0f);
  };
  // Up to the middle the swing is simply the thumb's position. Beyond it, a physics step of 0.015
  // s would add at least 0.06 and at most 0.1, whether the thumb stops or jumps to the far side.
  // `slowestFollowThrough` must not be less than `quickestFollowThrough`, or the bounds of the
  // clamp would cross.
  swing_ = thumb <= 0 ? thumb
                      : std::clamp(thumb, carriedOn(slowestFollowThrough),
                                   carriedOn(quickestFollowThrough));
  for (const Window& window : windows) {
    // The upper end is left out, so where two windows meet only the later one shows.
    window.zones->SetShown(window.shot == shot && window.from <= swing_ && swing_ < window.until);
  }
}

}  // namespace Corvane::P2
