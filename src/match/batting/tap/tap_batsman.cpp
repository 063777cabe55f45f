/*
 * Drives the batsman's and the bat's animators as a pair, so each clip change, speed and trigger
 * goes to both. A shot takes two steps, `PlaceShotClips` and then `PlayShot`, which starts
 * whatever clips are in the slot. While watching is on, each frame turns `ball2LookAtObj` toward
 * the ball.
 */
#include "match/batting/tap/tap_batsman.h"

#include "core/corvane_strings.h"
#include "engine/scene/world.h"

namespace Corvane::P1 {

using namespace engine;

namespace {

constexpr float kHitForce = 1.5f;

}  // namespace

void TapBatsman::OnCreate() {
  ball2 = World::Current().FindTagged(CorvaneStrings::Ball2Tag, &Object());
}

void TapBatsman::OnFrame() {
  if (canLookAtBall2) LookAtBall2();
}

void TapBatsman::LookAtBall2() {
  ball2LookAtObj->SetRotation(LookRotation(ball2->Position() - ball2LookAtObj->Position()));
}

void TapBatsman::OnIkPass(IkGoals& goals) {
  if (canLookAtBall2) goals.LookAt(*ball2);
}

void TapBatsman::TriggerIdle() { Trigger(triggerIdle, 1); }

void TapBatsman::PlaceShotClips(int index) {
  batsmanAnimator->ReplaceClip(STATE_SHOT, batsmanShotAnimations->At(index));
  batAnimator->ReplaceClip(STATE_SHOT, batsShotAnimations->At(index));
}

void TapBatsman::PlayShot(float speed) { Trigger(triggerShot, speed); }

void TapBatsman::Trigger(AnimationId trigger, float speed) {
  for (Animator* animator : {&*batsmanAnimator, &*batAnimator}) {
    animator->speed = speed;
    animator->Fire(trigger);
  }
}

BallContactPayload TapBatsman::HitFrom(Vec3 contactPoint) const {
  // The direction is the one `LookAtBall2` left last, so after watching is switched off the hit
  // still goes toward where the ball was then seen.
  return {kHitForce, Normalised(ball2LookAtObj->Forward()), contactPoint};
}

}  // namespace Corvane::P1
