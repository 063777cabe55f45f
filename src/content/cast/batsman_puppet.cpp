/*
 * Poses the batsman between shots, frame by frame. Bus events set whether a ball is coming and
 * whether he is out; OnIkPass turns these into eased amounts, follows the feet, and then calls
 * Perform. That calls Show with the pose from Waiting, which mixes idling, readiness and
 * dejection, and Show lays it over what the clips left on the bones and the bat.
 */
#include "content/cast/batsman_puppet.h"

#include <cmath>

#include "content/cast/batsman_strokes.h"
#include "core/game_payloads.h"
#include "engine/time/game_time.h"

namespace content::batsman {

using namespace engine;

namespace {

constexpr AnimationId kWalkAcross{"LowerBlendX"};
constexpr AnimationId kWalkAlong{"LowerBlendY"};
constexpr float kLeanSeconds = 0.15f;
constexpr float kPickUpSeconds = 0.35f;
constexpr float kPutDownSeconds = 0.6f;
/// The moment of a stroke that is most like the ready stance.
constexpr float kPickedUp = 0.5f;
constexpr float kSlumpSeconds = 1.1f;
constexpr float kIntoClipSeconds = 0.06f;
constexpr float kOutOfClipSeconds = 0.25f;

}  // namespace

AnimationLayer WalkLayer() {
  return {.states = {{.name = "LowerIdle"}, {.name = "LowerWalk"}},
          .transitions = {{.to = "LowerWalk", .trigger = "TriggerLowerWalk", .restarts = false}}};
}

Puppet::Puppet() {
  Listen(EventID::EVENT_BOWLER_AT_RELEASE_FRAME, &Puppet::Callback_Bowler_At_Release_Frame);
  Listen(EventID::EVENT_BALL2_CONTACT_WITH_BAT, &Puppet::Callback_Ball_Is_Gone);
  Listen(EventID::EVENT_OUTCOME_UPDATE, &Puppet::Callback_Outcome_Update);
  Listen(EventID::EVENT_BOTH_READY_DELIVERY, &Puppet::Callback_Both_Ready_Delivery);
}

void Puppet::Callback_Outcome_Update(const Payload& outcome) {
  // The outcome also ends his readiness, so the bat comes down even when no contact was reported.
  Callback_Ball_Is_Gone();
  // Caught or bowled, he hangs his head.
  if (Corvane::OutcomePayload::From(outcome).IsWicket()) isOut_ = true;
}

void Puppet::Callback_Both_Ready_Delivery() {
  isOut_ = false;
  dejection_ = 0;
}

void Puppet::OnIkPass(IkGoals&) {
  // Rises to 1 in 0.35 seconds while a ball is coming and falls back in 0.6; the clamp holds it at
  // either end.
  readiness_ =
      Clamp01(readiness_ + kFrameSeconds / (isBallComing_ ? kPickUpSeconds : -kPutDownSeconds));
  if (isOut_) dejection_ += kFrameSeconds / kSlumpSeconds;
  seconds_ += kFrameSeconds;
  footwork_.Follow(Object().Position());
  // Moves a fixed share of the remaining way each frame, so a sudden change of the joystick does
  // not jerk the body.
  lean_ = Lerp(lean_, {walk->Parameter(kWalkAcross), walk->Parameter(kWalkAlong)},
               kFrameSeconds / kLeanSeconds);
  Perform();
}

BattingPose Puppet::Waiting() const {
  BattingPose pose = WaitingStance(seconds_);
  // On the move he carries the bat clear of the ground, and keeps his head toward the stumps' line.
  const float moving = Clamp01(3 * glm::length(lean_));
  pose.bat.hands.y += 0.07f * moving;
  pose.bat.rotation = AboutAxis(kRight, 16 * moving) * pose.bat.rotation;
  pose.body.chest.bow += 5 * lean_.x - 6 * moving;
  pose.body.chest.tilt += 6 * lean_.y;
  if (readiness_ > 0) pose = Between(pose, ReadyStance(), glm::smoothstep(0.0f, 1.0f, readiness_));
  if (!isOut_) return pose;
  // Mixed in last, so it covers readiness too. The slump keeps counting past 1, but smoothstep
  // holds it there.
  BattingPose dejected = Dejected();
  dejected.body.head.turn += 12 * std::sin(7 * seconds_);
  return Between(pose, dejected, glm::smoothstep(0.0f, 1.0f, dejection_));
}

// In seconds of the stroke: 0.5 when fully ready, 0 when the bat is still down.
float Puppet::PickedUpMoment() const { return kPickedUp * readiness_; }

void Puppet::Show(BattingPose pose, float weight) {
  // Has to precede Gripped, which needs the feet where they really are to settle the hips and
  // hands.
  footwork_.ApplyTo(pose.body);
  pose = Gripped(pose);
  PoseFigure(figure, pose.body, weight);
  // Starts from the bat's present place, so a weight of 0 leaves the clip's bat as it is and 1
  // replaces it.
  bat->SetLocal({Lerp(bat->LocalPosition(), pose.bat.PointAt(0), weight),
                 Nlerp(bat->LocalRotation(), pose.bat.rotation, weight)});
}

void ClipPuppet::Perform() {
  // A clip begins with the bat on the ground, so it takes over only once it has caught up with him.
  const bool inShot = shots->StateName() == kShotState && shots->Progress() < 1 &&
                      shots->Progress() * Stroke::kLength >= PickedUpMoment();
  // The weight is the share of the waiting pose: it is gone 0.06 seconds after the clip takes over
  // and back 0.25 seconds after the shot. When he is fully ready, a 3-second clip takes over at a
  // progress of 0.5 / 3, about 0.17.
  weight_ = Clamp01(weight_ + kFrameSeconds / (inShot ? -kIntoClipSeconds : kOutOfClipSeconds));
  Show(Waiting(), glm::smoothstep(0.0f, 1.0f, weight_));
}

}  // namespace content::batsman
