#pragma once

#include "core/bus_component.h"

namespace Corvane::P2::Onboarding {

/// Lets the player feel the ball on the bat, and the shot joystick under his thumb.
class TutorialHapticsManager final : public BusComponent {
 public:
  TutorialHapticsManager();

 private:
  void TutorialStageStart_X(const Payload& stageMap);
  void TutorialBall2ContactWithBat() const;
  void EventOnShotJoystickDown() const;

  int currentStage = 0;
};

}  // namespace Corvane::P2::Onboarding
