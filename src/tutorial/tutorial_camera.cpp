/*
 * Drives the main camera through the tutorial by cuts and eased moves between poses. Each stage
 * start stops the aiming at the hit ball and picks the view for its stage; stages 3 and 4 have no
 * case and keep the one that stage 2 moved to. A bat contact cuts to a distant view, from which
 * OnAfterFrame turns the camera after the ball until the next stage starts.
 */
#include "tutorial/tutorial_camera.h"

#include "engine/graphics/smoothed_motion.h"
#include "engine/tween/tweens.h"
#include "progress/global_variables.h"
#include "tutorial/stages.h"

namespace Corvane::P2::Onboarding {

using namespace engine;

TutorialCamera::TutorialCamera() {
  Listen(EventID::TUTORIAL_STAGE_START, &TutorialCamera::TutorialStageStart_X);
  Listen(EventID::TUTORIAL_BALL2_CONTACT_WITH_BAT, &TutorialCamera::TutorialBall2ContactWithBat);
}

void TutorialCamera::OnCreate() {
  mainCamera = Camera::Main(&Object());
  CutTo({startPosition, startEulerRotation, startFov});
}

void TutorialCamera::OnAfterFrame() {
  if (!canLookAtBall3) return;
  // The search repeats each frame until the ball is found; aiming begins a frame later, and the
  // reference is kept for later hits.
  if (!ball3) {
    ball3 = World::Current().FindObject("Ball3", &Object());
    return;
  }
  // Aimed at where the ball is drawn, or it would tremble in the picture.
  const Vec3 ball = SmoothedMotion::DrawnMatrix(*ball3)[3];
  SceneObject& camera = mainCamera->Object();
  camera.SetRotation(LookRotation(ball - camera.Position()));
}

void TutorialCamera::TutorialStageStart_X(const Payload& stageMap) {
  // Cleared before a new move begins, because the aiming would overwrite its rotation after each
  // frame.
  canLookAtBall3 = false;
  switch (Stages::Of(stageMap)) {
    case Stages::kGreeting:
      return StartStage1();
    case Stages::kMeetTheBatsman:
      return StartStage2();
    case Stages::kHitRight:
      return StartStage5_1();
    case Stages::kHitLeft:
      return StartStage6();
    case Stages::kSendOff:
      return StartStage7();
  }
}

void TutorialCamera::TutorialBall2ContactWithBat() {
  constexpr Pose kHitView{{0, 3.8f, 24}, {11, -180, 0}, 20};
  canLookAtBall3 = true;
  CutTo(kHitView);
}

void TutorialCamera::StartStage1() {
  MoveTo({endPosition1, endEulerRotation1, endFov1}, duration1, Ease::Linear)
      .WhenCompleted(Stages::Complete);
}

void TutorialCamera::StartStage2() {
  MoveTo({endPosition2, endEulerRotation2, endFov2}, duration2);
}

void TutorialCamera::StartStage5_1() {
  MoveTo({endPosition5_1, endEulerRotation5_1, endFov5_1}, GlobalVariables::duration5_1)
      .WhenCompleted([this] { StartStage5_2(); });
}

void TutorialCamera::StartStage5_2() {
  // The ball is stopped 0.8 seconds after duration5_1 + duration5_2 have passed in the stage, so
  // the close-up is reached by then if cameraDelay is at most 0.8.
  MoveTo(CloseUp(), GlobalVariables::duration5_2, Ease::Linear, Ease::Linear)
      .WithDelay(GlobalVariables::cameraDelay);
}

void TutorialCamera::StartStage6() {
  CutTo(CloseUp());
  MoveTo(CloseUp(), GlobalVariables::duration5_1);
}

void TutorialCamera::CutTo(const Pose& pose) {
  mainCamera->Object().SetPosition(pose.position);
  mainCamera->Object().SetEuler(pose.euler);
  mainCamera->fieldOfView = pose.fieldOfView;
}

Tween TutorialCamera::MoveTo(const Pose& pose, float seconds, Ease travel, Ease aim) {
  // These local poses match the world poses of CutTo because the camera has no parent. The three
  // tweens start at 0 and last equally long, so they run side by side.
  SceneObject& camera = mainCamera->Object();
  return Tween::Sequence(*this)
      .At(0, TweenLocalPosition(camera, pose.position, seconds).WithEase(travel))
      .At(0, TweenLocalEuler(camera, pose.euler, seconds).WithEase(aim))
      .At(0,
          TweenField(*mainCamera, &Camera::fieldOfView, pose.fieldOfView, seconds).WithEase(aim));
}

}  // namespace Corvane::P2::Onboarding
