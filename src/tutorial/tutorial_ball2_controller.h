#pragma once

#include "core/singleton.h"
#include "engine/animation/animator.h"
#include "engine/tween/tween.h"
#include "progress/global_variables.h"

namespace Corvane::P2::Onboarding {

/// The ball that waits to be hit. In stage 5 it is bowled and stops in the air; in stage 6 it hangs
/// on the other side and pulses. This sits outside the ball, which it hides.
class TutorialBall2Controller final : public Singleton<TutorialBall2Controller> {
 public:
  static constexpr engine::AnimationId kDeliveryTrigger{"DelivPull"};
  /// From the start of stage 5 to that trigger, and from the trigger until the ball is stopped.
  static constexpr float kDeliveryDelay = GlobalVariables::duration5_1 + 0.5f;
  static constexpr float kDeliverySeconds = GlobalVariables::duration5_2 + 0.3f;

  engine::Ref<engine::Animator> _animator;
  /// Its first child is the ball that is seen, whose pulse goes up to a scale of 10.
  engine::Ref<engine::SceneObject> ball2;

  TutorialBall2Controller();

 private:
  void OnFirstFrame() override { ball2->Hide(); }

  void TutorialStageStart_X(const Payload& stageMap);
  void TutorialBall2ContactWithBat() { ball2->Hide(); }

  engine::Routine StartStage5();
  void StartStage6();
  void PerformBallAnimation();

  engine::Tween ballTween;
};

}  // namespace Corvane::P2::Onboarding
