/*
 * Runs a batsman up and down the pitch as one distance that grows frame by frame, and poses his
 * bones and bat from it. A hit starts a fresh run with the greatest goal, the outcome then
 * shortens that goal or drops the run, and the next delivery clears it. Each pose pass moves the
 * clock, then calls Advance before Show, so that the picture matches that frame's state.
 */
#include "content/cast/running.h"

#include <algorithm>
#include <cmath>

#include "content/cast/common_moves.h"
#include "content/figures/bat.h"
#include "content/motion/footwork.h"
#include "content/motion/gait.h"
#include "content/motion/pose_solver.h"
#include "core/game_payloads.h"
#include "engine/time/game_time.h"

namespace content {

using namespace engine;

namespace {

constexpr Gait kGait{.speed = 5.8f, .effort = 0.85f};
constexpr float kLength = 11.3f;
constexpr int kMostRuns = 3;
/// He finishes his stroke first.
constexpr float kSetOffSeconds = 0.55f;
constexpr float kTakeOverSeconds = 0.3f;
constexpr float kBreathSeconds = 2;
constexpr float kAcceleration = 10;
constexpr float kTurnDegreesPerSecond = 540;

float BrakingDistance(float speed) { return speed * speed / (2 * kAcceleration); }

}  // namespace

Placement CarriedBat() {
  const Quat rotation = FromEuler({72, 0, 0});
  // Slides the bat back along its own axis, so that the lower hand's place on the handle, not its
  // top, comes to the finger.
  return {rotation * kForward * -kBottomHandOnBat + Vec3(0.015f, 0.02f, 0), rotation};
}

RunningBetweenWickets::RunningBetweenWickets() {
  using Self = RunningBetweenWickets;
  Listen(EventID::EVENT_BALL2_CONTACT_WITH_BAT, &Self::Callback_Ball2_Contact_With_Bat);
  Listen(EventID::EVENT_OUTCOME_UPDATE, &Self::Callback_Outcome_Update);
  Listen(EventID::EVENT_BOTH_READY_DELIVERY, &Self::Callback_Both_Ready_Delivery);
}

void RunningBetweenWickets::Callback_Ball2_Contact_With_Bat() {
  run_ = Run{.goal = kMostRuns * kLength};
}

void RunningBetweenWickets::Callback_Outcome_Update(const Payload& outcome) {
  if (!run_) return;
  const int runs = Corvane::OutcomePayload::From(outcome).outcome;
  const bool areRun = runs > 0 && runs <= kMostRuns;
  // A weight of 0 means that Advance has not run yet, so there is nothing to bring to a halt.
  if (!areRun && run_->weight == 0) return run_.reset();
  run_->isOut = runs == Corvane::OutcomePayload::kWicket;
  // The goal is never nearer than he can stop: at 5.8 m/s and 5 m out, a dot ball sets it to about
  // 6.68 m.
  run_->goal = std::max(areRun ? static_cast<float>(runs) * kLength : 0,
                        run_->distance + BrakingDistance(run_->speed));
}

void RunningBetweenWickets::OnIkPass(IkGoals&) {
  if (!run_) return;
  run_->seconds += kFrameSeconds;
  if (run_->seconds < kSetOffSeconds) return;
  Advance(*run_);
  Show(*run_);
}

void RunningBetweenWickets::Advance(Run& run) {
  run.weight = Clamp01(run.weight + kFrameSeconds / kTakeOverSeconds);
  const float crease = static_cast<float>(run.lengths + 1) * kLength;
  const float room = std::max(std::min(run.goal, crease) - run.distance, 0.0f);
  // The root is the greatest speed from which he can still stop in the room left, so he brakes for
  // each crease as well as for the goal.
  run.speed = std::min({run.speed + kAcceleration * kFrameSeconds, kGait.speed,
                        std::sqrt(2 * kAcceleration * room)});
  // The clamp lands him on exactly the crease, which the equality test below relies on.
  run.distance = std::min(run.distance + run.speed * kFrameSeconds, crease);
  if (run.distance == crease) ++run.lengths;
  run.turn = std::min(run.turn + kTurnDegreesPerSecond * kFrameSeconds,
                      180 * static_cast<float>(run.lengths));
}

void RunningBetweenWickets::Show(const Run& run) const {
  // After 15 m one length is done and 3.7 m of the next, so he is 7.6 m from the start, on his way
  // back.
  const float along = run.distance - static_cast<float>(run.lengths) * kLength;
  const Vec3 place = start + kForward * (run.lengths % 2 == 0 ? along : kLength - along);
  const float weight = glm::smoothstep(0.0f, 1.0f, run.weight);

  Pose standing = Standing();
  standing.head.bow = run.isOut ? 45 : 0;
  standing.rightHand = {.at = {0.1f, -0.5f, 0.15f}, .from = Hand::From::Chest};
  PoseFigure(figure, Moved(Breathing(standing, run.seconds / kBreathSeconds), place, run.turn),
             weight);
  // Distance drives the stride, so it slows and stops with him; below half speed it fades into the
  // standing pose.
  PoseFigure(figure, Moved(RunningPose(kGait, run.distance / kGait.speed), place, run.turn),
             weight * Clamp01(2 * run.speed / kGait.speed));

  if (!bat) return;
  const SceneObject& hand = figure[Bone::RightIndexFinger];
  const Placement carried = CarriedBat();
  bat->SetPosition(
      Lerp(bat->Position(), hand.Position() + hand.Rotation() * carried.position, weight));
  bat->SetRotation(Nlerp(bat->Rotation(), hand.Rotation() * carried.rotation, weight));
}

}  // namespace content
