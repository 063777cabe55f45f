/*
 * Reacts to two stages alone: the greeting writes the text on the screen object, meeting the
 * batsman hides it, and other stages leave it untouched.
 */
#include "tutorial/tutorial_sight_screen_controller.h"

#include "tutorial/stages.h"

namespace Corvane {

TutorialSightScreenController::TutorialSightScreenController() {
  Listen(EventID::TUTORIAL_STAGE_START, &TutorialSightScreenController::TutorialStageStart_X);
}

void TutorialSightScreenController::TutorialStageStart_X(const Payload& stageMap) {
  const int stage = Stages::Of(stageMap);
  if (stage == Stages::kGreeting) StartStage1();
  if (stage == Stages::kMeetTheBatsman) StartStage2();
}

}  // namespace Corvane
