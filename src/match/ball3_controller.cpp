#include "match/ball3_controller.h"

#include "core/corvane_strings.h"
#include "engine/time/game_time.h"

namespace Corvane::P2 {

using namespace engine;

namespace {

/// A ball that crosses the rope lower than this is a four, bounced or not.
constexpr float kLowestSix = 0.15f;
/// A ball stopped this near the batting end is no run, unless it is on the pitch.
constexpr float kNoRunRadius = 5;

// Fielders do not chase into the last strip before the rope. A ball that is slower than this there,
// or stays this long, counts as fielded in the deep.
constexpr float kStrandedSpeed = 0.3f;
constexpr float kStrandedSeconds = 3;

}  // namespace

Ball3Controller::Ball3Controller() {
  using Self = Ball3Controller;
  Listen(EventID::EVENT_BOTH_READY_DELIVERY, &Self::Callback_Both_Ready_Delivery);
  Listen(EventID::EVENT_BALL2_CONTACT_WITH_BAT, &Self::Callback_Ball2_Contact_With_Bat);
  Listen(EventID::EVENT_BALL2_CONTACT_WITH_STUMP, &Self::Callback_Ball2_Contact_With_Stump);
  Listen(EventID::EVENT_ON_FIELDER_CATCHED_BALL, &Self::Callback_Fielder_Cathced_Ball);
  Listen(EventID::EVENT_ON_KEEPER_COLLECTED_THE_BALL, &Self::Callback_WicketKeeper_Collected_Ball);
}

void Ball3Controller::SimulateBall3(const BallContactPayload& contact) {
  if (hasOutcome_) return;
  ball3->SetPosition(contact.contactPoint);
  ball3->Show();
  ball3Rb->Launch(contact.direction * contact.force * multiplier);
  isBall3Triggered = true;
}

void Ball3Controller::CheckBall3DistanceFromPitchCentre() {
  const Vec3 position = ball3->Position();
  if (glm::distance(position, pitchCentre->Position()) < boundaryDistance) return;
  UpdateOutCome({position.y < kLowestSix || isCollidedWithGround ? 4 : 6});
}

void Ball3Controller::OnFielderCatchedBall() {
  if (!isBall3Triggered) return;
  if (isCollidedWithGround) {
    UpdateOutCome({RunsWhereStopped()});
  } else {
    GiveOut();
  }
}

void Ball3Controller::Reset() {
  isBall3Triggered = isCollidedWithGround = hasOutcome_ = false;
  strandedSeconds_ = 0;
  ball3->Hide();
  ball3Dummy->Hide();
  ball3Rb->Halt();
  ball3Rb->isKinematic = true;
}

void Ball3Controller::OnCreate() { Instance = this; }

void Ball3Controller::OnFirstFrame() {
  ball3Rb = ball3->Get<RigidBody>();
  Reset();
}

void Ball3Controller::OnFrame() {
  if (isBall3Triggered) CheckBall3DistanceFromPitchCentre();
  if (isBall3Triggered) SettleStrandedBall();
}

void Ball3Controller::Callback_Ball2_Contact_With_Bat(const Payload& payload) {
  SimulateBall3(BallContactPayload::From(payload));
}

void Ball3Controller::Callback_Ball2_Contact_With_Stump() {
  if (hasOutcome_) return;
  isCollidedWithGround = false;
  GiveOut();
}

void Ball3Controller::SettleStrandedBall() {
  const Vec3 offset = ball3->Position() - pitchCentre->Position();
  if (glm::length(Vec3{offset.x, 0, offset.z}) < distanceForThreeRuns) return;
  strandedSeconds_ += kFrameSeconds;
  const bool hasStopped = isCollidedWithGround && glm::length(ball3Rb->velocity) < kStrandedSpeed;
  if (hasStopped || strandedSeconds_ >= kStrandedSeconds) UpdateOutCome({3});
}

int Ball3Controller::RunsWhereStopped() const {
  const Vec3 position = ball3->Position();
  const float distance = glm::distance(position, pitchCentre->Position());
  if (distance <= distanceForOneRun) return 1;
  if (distance <= distanceForTwoRuns) return glm::length(position) >= kNoRunRadius ? 2 : 0;
  return distance <= distanceForThreeRuns ? 3 : 0;
}

void Ball3Controller::GiveOut() {
  OvroEventHandler::TriggerEvent(EventID::EVENT_ON_PLAY_FIELDERS_CELEBRATION);
  UpdateOutCome({OutcomePayload::kWicket});
}

void Ball3Controller::UpdateOutCome(OutcomePayload table) {
  isBall3Triggered = false;
  hasOutcome_ = true;
  // Started first, so that a listener that fails (a full disk, say) cannot leave the match hanging.
  StartRoutine(TriggerEndOfDelivery());
  OvroEventHandler::TriggerEvent(EventID::EVENT_OUTCOME_UPDATE, table.ToMap());
}

Routine Ball3Controller::TriggerEndOfDelivery() {
  co_await endOfDeliveryWaitTime;
  OvroEventHandler::TriggerEvent(EventID::EVENT_END_OF_DELIVERY);
}

void Ball3CollisionController::OnImpact(SceneObject& scenery) {
  if (scenery.tag == CorvaneStrings::GroundTag) Ball3Controller::Instance->CollidedWithGround();
}

}  // namespace Corvane::P2
