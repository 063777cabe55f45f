/*
 * Moves the tutorial's bat between a rest pose and a shot, on top of what SwingBat does. Pressing
 * the joystick prepares the shot and then sets canMoveBat; releasing it, or completing the stage,
 * clears that and restores the rest pose. While the bat is swung, UdpateBatFaceAngle places the
 * hands by shot type and joystick direction.
 */
#include "tutorial/joystick_batting/tutorial_bat_controller.h"

namespace Corvane::P2::Onboarding {

using namespace engine;

namespace {

constexpr float kPullLiftLimit = 0.5f;

}  // namespace

TutorialBatController2::TutorialBatController2() : SwingBat(kPullLiftLimit) {
  frameCountRatio = kFramesPerSwipeSample;
  Listen(EventID::EVENT_ON_SHOT_JOYSTICK_DOWN, &TutorialBatController2::EventOnShotJoystickDown);
  Listen(EventID::EVENT_ON_SHOT_JOYSTICK_UP, &TutorialBatController2::EventOnShotJoystickUp);
}

void TutorialBatController2::OnCreate() {
  ListenUntilDestroyed(EventID::TUTORIAL_STAGE_COMPLETED,
                       &TutorialBatController2::EventOnShotJoystickUp);
  // Taken before the bat is first posed, so it is the position that the scene gave.
  defaultBatsmanCenterPostion = batsmanCenter->LocalPosition();
  SetBatAtDefaultPosition();
}

void TutorialBatController2::EventOnShotJoystickDown() {
  GetReadyForShot();
  canMoveBat = true;
}

void TutorialBatController2::EventOnShotJoystickUp() {
  canMoveBat = false;
  SetBatAtDefaultPosition();
}

void TutorialBatController2::GetReadyForShot() {
  ResetAnimatorSpeed();
  SetShotType();
  TriggerShotAnimation();
  SetBatPivotForShot();
  SetBatCenterOrientationBasedOnShot();
}

void TutorialBatController2::SetBatAtDefaultPosition() {
  // Qualified because the nested ShotType hides the outer one. SelectedShot casts between the two
  // by value, so their enumerators must keep matching numbers.
  selectedShotType = Corvane::ShotType::Drives;
  ForgetSwipe();
  ResetAnimation();
  PoseAtRest(batsmanCenter->LocalPosition());
}

void TutorialBatController2::UdpateBatFaceAngle(Vec2 direction) {
  Vec3 hands = batsmanCenter->LocalPosition();
  if (SelectedShot() == ShotType::Pulls) {
    UpdateAngleForPullShots(direction);
  } else if (SelectedShot() == ShotType::Cuts) {
    batsmanCenter->SetLocalPosition({hands.x, hands.y, -0.2f});
  } else if (direction.y >= 0) {
    // Pushing the stick up lowers the hands: at 0.5 the height is 1.0 and z is 0.25. Below 0.2 z
    // is left as it was, and a downward direction moves nothing.
    hands.y = Lerp(1.1f, 0.9f, direction.y);
    if (direction.y >= 0.2f) hands.z = Lerp(0.5f, 0.0f, direction.y);
    batsmanCenter->SetLocalPosition(hands);
  }
  RollFace(kSquareFace);
}

}  // namespace Corvane::P2::Onboarding
