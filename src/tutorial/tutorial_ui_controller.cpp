/*
 * Changes the tutorial's instruction box, guides and controls as stages start, the movement
 * joystick is pressed or released, and the bat meets the ball. Each stage first takes away what
 * the one before it left, then goes through `Instruct` to fill and show the box. Stages that
 * follow a camera move are coroutines that wait before they prompt. One tween, shared by the
 * stages, bobs the box, so it has to be paused before the box is used elsewhere.
 */
#include "tutorial/tutorial_ui_controller.h"

#include "core/navigation/screen_manager.h"
#include "engine/ui/ui_tweens.h"
#include "progress/global_variables.h"
#include "tutorial/stages.h"

namespace Corvane::P2::Onboarding {
namespace {

using namespace engine;

constexpr float kCloseInSeconds = 3;
constexpr float kIntroductionSeconds = 3;
/// Until the camera has come to rest on the batsman.
constexpr float kShotPromptDelay =
    GlobalVariables::duration5_1 + GlobalVariables::cameraDelay + GlobalVariables::duration5_2;

constexpr float kBobHeight = 15;
constexpr float kBobSeconds = 0.5f;

}  // namespace

TutorialUiController::TutorialUiController() {
  using Self = TutorialUiController;
  Listen(EventID::TUTORIAL_STAGE_START, &Self::TutorialStageStart_X);
  Listen(EventID::TUTORIAL_BALL2_CONTACT_WITH_BAT, &Self::TutorialBall2ContactWithBat);
  Listen(EventID::EVENT_ON_MOVEMENT_JOYSTICK_DOWN, &Self::EventOnShotMovementDown);
  Listen(EventID::EVENT_ON_MOVEMENT_JOYSTICK_UP, &Self::EventOnMovementJoystickUp);
}

void TutorialUiController::OnCreate() {
  if (ScreenManager::Instance) ScreenManager::Instance->RemoveAllScreens();
  DisableAllUi();
}

void TutorialUiController::TutorialStageStart_X(const Payload& stageMap) {
  // Stored before anything is hidden: hiding a held joystick reports a release, and
  // `ShowWalkInstruction` must judge that release by the new stage.
  currentTutorialStage = Stages::Of(stageMap);
  switch (currentTutorialStage) {
    case Stages::kMeetTheBatsman:
      return StartRoutine(StartStage2());
    case Stages::kFirstWalk:
      return StartStage3();
    case Stages::kSecondWalk:
      return StartStage4();
    case Stages::kHitRight:
      return StartRoutine(StartStage5());
    case Stages::kHitLeft:
      return StartRoutine(StartStage6());
    case Stages::kSendOff:
      return StartStage7();
    default:
      return DisableAllUi();
  }
}

// Asks nothing of the player, so the stage completes itself after 3 + 3 = 6 seconds.
Routine TutorialUiController::StartStage2() {
  co_await Seconds(kCloseInSeconds);
  guide2->Show();
  co_await Seconds(kIntroductionSeconds);
  Stages::Complete();
}

void TutorialUiController::StartStage3() {
  guide2->Hide();
  Instruct(message3, instructionPosition3, *leftJoystick, *guide3);
  StartBobbing();
}

void TutorialUiController::StartStage4() {
  guide3->Hide();
  Instruct(message4, instructionPosition4, *leftJoystick, *guide4);
  // Reuses the tween from stage 3, which ends at a height of 202 + 15 = 217. That fits only while
  // both walking positions share the same y.
  instructionMessageTweener.Restart();
}

Routine TutorialUiController::StartStage5() {
  guide4->Hide();
  WithdrawInstruction();
  co_await Seconds(kShotPromptDelay);
  Instruct(message5, instructionPosition5, *rightJoystick, *guide5);
  StartBobbing();
  leftShot->tint = partialVisibility;
  rightShot->tint = fullVisibility;
}

Routine TutorialUiController::StartStage6() {
  guide5->Hide();
  // Comes before the wait, so that the walking prompt is gone while the camera moves.
  WithdrawInstruction();
  co_await Seconds(kShotPromptDelay);
  Instruct(message6, instructionPosition6, *rightJoystick, *guide6);
  StartBobbing();
  // Tints outlast a stage, so both buttons are set here to undo what stage 5 left. A hit also
  // hides the shot panel, which is why `Instruct` is given it again.
  leftShot->tint = fullVisibility;
  rightShot->tint = partialVisibility;
}

void TutorialUiController::StartStage7() {
  // `WithdrawInstruction` takes away only the movement joystick and the box, so the shot panel and
  // the thumbs are hidden here.
  for (const auto& object : {leftThumb, rightThumb, rightJoystick}) object->Hide();
  WithdrawInstruction();
  guide8->Show();
}

void TutorialUiController::Instruct(const std::string& message, Vec2 position,
                                    SceneObject& controls, SceneObject& guide) {
  instructionMessage->text = message;
  instructionBox->anchoredPosition = position;
  instructionBox->Object().Show();
  controls.Show();
  guide.Show();
}

void TutorialUiController::WithdrawInstruction() {
  // A tween left running would go on moving the box after `Instruct` had placed it for another
  // stage.
  instructionMessageTweener.Pause();
  leftJoystick->Hide();
  instructionBox->Object().Hide();
}

// Must follow `Instruct`, as the end point is worked out from the box's present height: from 86 it
// bobs up to 101 and back.
void TutorialUiController::StartBobbing() {
  instructionMessageTweener =
      TweenAnchoredY(*instructionBox, instructionBox->anchoredPosition.y + kBobHeight, kBobSeconds)
          .WithLoops(Tween::kEndless, Tween::Loop::Yoyo);
}

void TutorialUiController::ShowWalkInstruction(bool show) {
  const bool isFirst = currentTutorialStage == Stages::kFirstWalk;
  // Joystick events come in other stages too, and must not bring back a walking guide there.
  if (!isFirst && currentTutorialStage != Stages::kSecondWalk) return;
  instructionBox->Object().SetShown(show);
  (isFirst ? guide3 : guide4)->SetShown(show);
}

void TutorialUiController::DisableAllUi() {
  // The controls go first, because a joystick that is taken from a thumb reports its release.
  for (const auto& object : {leftJoystick, rightJoystick, leftThumb, rightThumb, guide2, guide3,
                             guide5, guide6, guide8}) {
    object->Hide();
  }
  instructionBox->Object().Hide();
}

}  // namespace Corvane::P2::Onboarding
