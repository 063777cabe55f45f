/*
 * Plays a hint clip in a sliding panel during the last three stages. `OnEnable` prepares the
 * slide, the stage handler picks the clip, and `ToggleVideoUi` shows or hides player and panel
 * together. The one tween is restarted on each showing.
 */
#include "tutorial/tutorial_video_controller.h"

#include <utility>

#include "engine/ui/ui_tweens.h"
#include "progress/global_variables.h"
#include "tutorial/stages.h"

namespace Corvane::P2::Onboarding {
namespace {

using namespace engine;

constexpr float kSlideFromX = 200;
constexpr float kSlideSeconds = 1;

}  // namespace

TutorialVideoController::TutorialVideoController() {
  using Self = TutorialVideoController;
  Listen(EventID::TUTORIAL_STAGE_START, &Self::TutorialStageStart_X);
  Listen(EventID::TUTORIAL_BALL2_CONTACT_WITH_BAT, &Self::TutorialBall2ContactWithBat);
}

void TutorialVideoController::OnEnable() {
  ToggleVideoUi(false);
  // Made once only: by a second time the panel may be anywhere but at rest.
  if (_tweener) return;
  // Reads the resting x and moves the panel to 200 in one step, so the slide starts at 200 and
  // ends where the panel was laid out.
  const float restX = std::exchange(rawImageObject->anchoredPosition.x, kSlideFromX);
  _tweener =
      TweenAnchoredX(*rawImageObject, restX, kSlideSeconds).WithEase(Ease::OutBack).Kept().Paused();
}

void TutorialVideoController::TutorialStageStart_X(const Payload& stageMap) {
  switch (Stages::Of(stageMap)) {
    case Stages::kHitRight:
      return StartRoutine(StartStage5());
    case Stages::kHitLeft:
      return ShowVideoUi(clip_6);
    case Stages::kSendOff:
      return ShowVideoUi(clip_7);
    default:
      return ToggleVideoUi(false);
  }
}

Routine TutorialVideoController::StartStage5() {
  // Only the first hint waits; the next two show as soon as their stage starts.
  co_await Seconds(GlobalVariables::duration5_1 + GlobalVariables::duration5_2);
  ShowVideoUi(clip_5);
}

void TutorialVideoController::ShowVideoUi(const std::string& clip) {
  videoPlayer->clip = clip;
  ToggleVideoUi(true);
}

void TutorialVideoController::ToggleVideoUi(bool show) {
  videoPlayer->Object().SetShown(show);
  rawImageObject->Object().SetShown(show);
  // Skipped when hiding, since `OnEnable` hides the panel before the tween exists.
  if (show) _tweener.Restart();
}

}  // namespace Corvane::P2::Onboarding
