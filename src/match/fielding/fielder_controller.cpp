/*
 * Fires a fielder's animations and remembers how high the hit ball came to him. When the ball
 * enters the trigger its height sets diveType, which PlayFieldingAnimation() later uses to index
 * the dives. A new delivery resets the choice and the gaze.
 */
#include "match/fielding/fielder_controller.h"

#include <array>

#include "core/corvane_strings.h"

namespace Corvane::P2 {

using namespace engine;

namespace {

constexpr AnimationId TriggerRun{"TriggerRun"};
constexpr AnimationId TriggerFrontDive1{"Dive1"};
constexpr AnimationId TriggerFrontDive2{"Dive2"};
constexpr AnimationId TriggerFrontDive3{"Dive3"};
constexpr AnimationId TriggerCelebration{"FielderCelebration"};

constexpr std::array kHeightBands{0.776f, 1.553f, FielderController::kHighestReach};
/// By `diveType`.
constexpr std::array kDives{TriggerFrontDive3, TriggerFrontDive1, TriggerFrontDive2,
                            TriggerFrontDive3};

}  // namespace

FielderController::FielderController() {
  Listen(EventID::EVENT_BOTH_READY_DELIVERY, &FielderController::Reset);
  Listen(EventID::EVENT_ON_PLAY_FIELDERS_CELEBRATION,
         &FielderController::PlayFielderCelebrationAnimation);
}

void FielderController::DetectCollisionPoint(Vec3 contactPos) {
  // A ball at 1.0 is in band 2 and selects Dive2; above 2.33 the earlier choice stays.
  diveType = BandOf(contactPos.y, kHeightBands).value_or(diveType);
}

void FielderController::PlayRunAnimation() {
  isBall3CollidedWithFielder = false;
  animator->Fire(TriggerRun);
}

void FielderController::PlayIdleAnimation() { animator->Fire(TriggerIdle); }

void FielderController::PlayFielderCelebrationAnimation() { animator->Fire(TriggerCelebration); }

void FielderController::PlayFieldingAnimation() {
  lookAtBatsman = true;
  isBall3CollidedWithFielder = false;
  // If no band has been chosen yet, diveType is 0 and the first entry, Dive3, is used.
  animator->Fire(kDives[diveType]);
  HoldBall();
  // Published last, so that listeners find the hit ball hidden and the dummy in his hand.
  OvroEventHandler::TriggerEvent(EventID::EVENT_ON_FIELDER_CATCHED_BALL);
}

void FielderController::Reset() {
  diveType = 0;
  lookAtBatsman = true;
  isBall3CollidedWithFielder = false;
  PlayIdleAnimation();
}

void FielderController::OnVisitorEntered(const Visit& visit) {
  // Once the flag is set, further entries cannot change the dive until it is cleared, as a run, a
  // dive or a reset does.
  if (isBall3CollidedWithFielder || visit.visitor.tag != CorvaneStrings::Ball3Tag) return;
  isBall3CollidedWithFielder = true;
  DetectCollisionPoint(visit.visitor.Position());
}

void FielderController::OnIkPass(IkGoals& goals) {
  Watch(goals, ball3, isBall3CollidedWithFielder);
}

}  // namespace Corvane::P2
