/*
 * Plays haptic patterns for the shot joystick and for bat contacts. A stage start stores the stage
 * number, and the contact handler later picks its pattern by it: rigid in the shot stages, medium
 * in the last, none elsewhere.
 */
#include "tutorial/tutorial_haptics_manager.h"

#include "engine/device/haptics.h"
#include "engine/scene/world.h"
#include "tutorial/stages.h"

namespace Corvane::P2::Onboarding {

using namespace engine;

TutorialHapticsManager::TutorialHapticsManager() {
  using Self = TutorialHapticsManager;
  Listen(EventID::TUTORIAL_STAGE_START, &Self::TutorialStageStart_X);
  Listen(EventID::TUTORIAL_BALL2_CONTACT_WITH_BAT, &Self::TutorialBall2ContactWithBat);
  Listen(EventID::EVENT_ON_SHOT_JOYSTICK_DOWN, &Self::EventOnShotJoystickDown);
}

void TutorialHapticsManager::TutorialStageStart_X(const Payload& stageMap) {
  currentStage = Stages::Of(stageMap);
}

void TutorialHapticsManager::TutorialBall2ContactWithBat() const {
  if (Stages::TeachesAShot(currentStage)) Device<Haptics>().Play(HapticPattern::RigidImpact);
  if (currentStage == Stages::kSendOff) Device<Haptics>().Play(HapticPattern::MediumImpact);
}

// Does not look at the stage, so a press plays the same pattern in every stage.
void TutorialHapticsManager::EventOnShotJoystickDown() const {
  Device<Haptics>().Play(HapticPattern::Selection);
}

}  // namespace Corvane::P2::Onboarding
