/*
 * Shows the waiting ball in the two shot stages and hides it in the others and at contact. Stage 5
 * plays a delivery and freezes it part of the way, while stage 6 switches the animator off, puts
 * the ball at a fixed place and pulses it.
 */
#include "tutorial/tutorial_ball2_controller.h"

#include "engine/tween/tweens.h"
#include "tutorial/stages.h"

namespace Corvane::P2::Onboarding {

using namespace engine;

namespace {

constexpr Vec3 kOffSideBall{0.7f, 1.33f, 0.35f};
constexpr float kPulseScale = 10;
constexpr float kPulseSeconds = 0.3f;
constexpr int kPulses = 3;

}  // namespace

TutorialBall2Controller::TutorialBall2Controller() {
  using Self = TutorialBall2Controller;
  Listen(EventID::TUTORIAL_STAGE_START, &Self::TutorialStageStart_X);
  Listen(EventID::TUTORIAL_BALL2_CONTACT_WITH_BAT, &Self::TutorialBall2ContactWithBat);
}

void TutorialBall2Controller::TutorialStageStart_X(const Payload& stageMap) {
  const int stage = Stages::Of(stageMap);
  ball2->SetShown(Stages::TeachesAShot(stage));
  if (stage == Stages::kHitRight) StartRoutine(StartStage5());
  if (stage == Stages::kHitLeft) StartStage6();
}

Routine TutorialBall2Controller::StartStage5() {
  co_await Seconds(kDeliveryDelay);
  _animator->Fire(kDeliveryTrigger);
  co_await Seconds(kDeliverySeconds);
  _animator->speed = 0;
  _animator->SetEnabled(false);
}

void TutorialBall2Controller::StartStage6() {
  // Off before the ball is placed, so that the delivery animation cannot move it away again.
  _animator->SetEnabled(false);
  ball2->Children().at(0)->SetPosition(kOffSideBall);
  PerformBallAnimation();
}

void TutorialBall2Controller::PerformBallAnimation() {
  if (!ballTween) {
    // A yoyo loop goes one way and the next comes back, so 2 * 3 = 6 loops of 0.3 seconds make
    // three pulses that end at the starting scale.
    ballTween = TweenScale(*ball2->Children().at(0), Vec3{kPulseScale}, kPulseSeconds)
                    .WithLoops(2 * kPulses, Tween::Loop::Yoyo)
                    .Kept();
  }
  ballTween.Restart();
}

}  // namespace Corvane::P2::Onboarding
