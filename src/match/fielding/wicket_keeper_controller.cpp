/*
 * Turns a ball's entry into the catch volume into a dive and a catch. The trigger callback notes
 * which ball came in and picks the dive from the contact point; the frame callback then waits
 * until that ball is near enough along z and takes it. Two flags, isKeeperCatchingBall and
 * isAnimationTriggered, carry the catch from one callback to the other, and the start of the next
 * delivery clears both.
 */
#include "match/fielding/wicket_keeper_controller.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/corvane_strings.h"
#include "delivery/ball2_controller.h"
#include "engine/time/game_time.h"

namespace Corvane {

using namespace engine;

namespace {

constexpr AnimationId TriggerCelebration{"Celebration"};
constexpr AnimationId kStanceBlend{"Blend"};

/// Whatever is wider than these is in the third band.
constexpr std::array kSideBands{0.696f, 1.392f};
constexpr std::array kHeightBands{1.08f, 2.16f, 3.24f};
constexpr AnimationId kDives[3][3] = {
    {"Dive_0_0", "Dive_0_1", "Dive_0_2"},
    {"Dive_1_0", "Dive_1_1", "Dive_1_2"},
    {"Dive_2_0", "Dive_2_1", "Dive_2_2"},
};

constexpr float kSecondsBeforeStance = 2;
constexpr float kSecondsToEndOfDelivery = 3;

}  // namespace

WicketKeeperController::WicketKeeperController() {
  using Self = WicketKeeperController;
  Listen(EventID::EVENT_BOTH_READY_DELIVERY, &Self::Callback_Both_Ready_Delivery);
  Listen(EventID::EVENT_ON_PLAY_FIELDERS_CELEBRATION, &Self::PlayCelebrationAnimation);
}

void WicketKeeperController::Init(SceneObject& batsmanObject, SceneObject& ball, SceneObject& dummy,
                                  SceneObject& bowledBall) {
  Catcher::Init(batsmanObject, ball, dummy);
  ball2 = bowledBall;
}

void WicketKeeperController::DetectCollisionPoint(Vec3 contactPos) {
  contactPoint = contactPos;
  diveType = BandOf(contactPos.x, kSideBands).value_or(3);
  // When no height band fits, catchType keeps its last value, 1 from the start of the delivery, so
  // the index into kDives stays valid.
  catchType = BandOf(contactPos.y, kHeightBands).value_or(catchType);
}

void WicketKeeperController::PlayCatchAnimation() {
  const Vec3 position = Object().Position();
  // Only x changes, before the dive starts; ResetPlayer undoes the shift at the next delivery.
  Object().SetPosition({contactPoint.x, position.y, position.z});
  // Bands count from 1 and the table from 0: diveType 2 with catchType 3 fires Dive_1_2.
  PlayCatchAnimation(kDives[diveType - 1][catchType - 1]);
  HoldBall();
  P1::Ball2Controller::Instance->DeactivateBall2OnCollision();
  if (isCollidedWithBall3) {
    OvroEventHandler::TriggerEvent(EventID::EVENT_ON_KEEPER_COLLECTED_THE_BALL);
  } else {
    StartRoutine(TriggerEndOfDelivery());
  }
}

void WicketKeeperController::PlayCelebrationAnimation() { animator->Fire(TriggerCelebration); }

void WicketKeeperController::TriggerIdleAnimation() {
  animator->SetParameter(kStanceBlend, 0);
  animator->Fire(TriggerIdle);
  StartRoutine(BlendToStance());
}

void WicketKeeperController::OnVisitorEntered(const Visit& visit) {
  const bool isHitBall = visit.visitor.tag == CorvaneStrings::Ball3Tag;
  // While one ball is waiting to be taken, a further entry is ignored, so the contact point and
  // the dive stay those of the first.
  if (isKeeperCatchingBall || (!isHitBall && visit.visitor.tag != CorvaneStrings::Ball2Tag)) return;
  isCollidedWithBall3 = isHitBall;
  lookAtBatsman = false;
  isKeeperCatchingBall = true;
  DetectCollisionPoint(visit.visitor.Position());
}

void WicketKeeperController::OnIkPass(IkGoals& goals) {
  Watch(goals, lookAtBall(), isKeeperCatchingBall);
}

void WicketKeeperController::OnFirstFrame() { defaultPos = Object().Position(); }

void WicketKeeperController::OnFrame() {
  if (!isKeeperCatchingBall || isAnimationTriggered) return;
  // With the keeper at z 20 and a distance of 5, a ball at z 14 is 6 apart and he waits; at z 15
  // he takes it.
  const float apart = std::abs(Object().Position().z) - std::abs(lookAtBall()->Position().z);
  if (std::abs(apart) > distance) return;
  isKeeperCatchingBall = false;
  // Stays set until the next delivery, so a later entry cannot start a second catch.
  isAnimationTriggered = true;
  PlayCatchAnimation();
}

void WicketKeeperController::Callback_Both_Ready_Delivery() {
  isAnimationTriggered = isCollidedWithBall3 = isKeeperCatchingBall = false;
  lookAtBatsman = true;
  diveType = catchType = 1;
  ResetPlayer();
  TriggerIdleAnimation();
}

Routine WicketKeeperController::BlendToStance() {
  co_await Seconds(kSecondsBeforeStance);
  for (float ratio = 0; ratio < 1; co_await NextFrame()) {
    // The last step may overshoot 1, so the value handed to the animator is capped.
    ratio += kFrameSeconds / time;
    animator->SetParameter(kStanceBlend, std::min(ratio, 1.0f));
  }
}

Routine WicketKeeperController::TriggerEndOfDelivery() {
  co_await Seconds(kSecondsToEndOfDelivery);
  OvroEventHandler::TriggerEvent(EventID::EVENT_END_OF_DELIVERY);
}

}  // namespace Corvane
