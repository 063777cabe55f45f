/*
 * Runs the match bat between two joystick events. A press finds the joystick and picks the shot,
 * then fires the animation and sets the pivot, the rig's turn, the height of the hands and the
 * colliders. Those steps look up the chosen `ShotType`, so they must follow `SetShotType`. While
 * the bat may move, the base class calls back in each frame to roll the face and carry the hands.
 * A release drops the shot and poses the bat at rest.
 */
#include "match/batting/swing/bat_controller.h"

#include <cmath>

#include "engine/scene/world.h"

namespace Corvane::P2 {
namespace {

using namespace engine;

constexpr const char* kJoystickPath =
    "Canvas-MainMenu/InGameUi(Clone)/GameplayUi/PlayerInputPannel/RightJoystickObjects/"
    "FloatingJoystick_BattingInput";

constexpr float kPullLiftLimit = 0.4f;

/// Of the hands at the press, by `ShotType`.
constexpr float kCentreHeights[] = {0.78f, 1.197f, 1.1f, 0.78f};

}  // namespace

BatController::BatController() : SwingBat(kPullLiftLimit) {
  Listen(EventID::EVENT_ON_SHOT_JOYSTICK_DOWN, &BatController::GetReadyForShot);
  Listen(EventID::EVENT_ON_SHOT_JOYSTICK_UP, &BatController::SetBatAtDefaultPosition);
}

void BatController::OnFirstFrame() {
  // Recorded first, because `PoseAtRest` puts the hands back to this position.
  defaultBatsmanCenterPostion = batsmanCenter->LocalPosition();
  SetBatAtDefaultPosition();
}

void BatController::CheckForShotJoystickInScene() {
  // The search is repeated at each call until it succeeds, so a joystick that joins the scene late
  // is still found.
  if (joystick) return;
  if (SceneObject* control = World::Current().FindObject(kJoystickPath, &Object())) {
    joystick = control->Get<Joystick>();
    const SceneObject& pad = *control->Children().at(0);
    angleRef = pad.Children().at(1)->Get<UiRect>();
  }
}

Vec2 BatController::GetJoystickDirection() {
  CheckForShotJoystickInScene();
  return joystick ? joystick->Direction() : Vec2{};
}

void BatController::GetReadyForShot() {
  CheckForShotJoystickInScene();
  if (!joystick) return;
  canMoveBat = true;
  ResetAnimatorSpeed();
  SetShotType();
  TriggerShotAnimation();
  SetBatPivotForShot();
  SetBatCenterOrientationBasedOnShot();
  SetBatsmansCenterPositionBasedOnShot();
  UpdateColliders();
}

void BatController::SetBatAtDefaultPosition() {
  canMoveBat = false;
  // Must run while the old shot is still selected, since it blends to that shot's starting pose.
  ResetAnimation();
  ForgetSwipe();
  selectedShotType = ShotType::None;
  UpdateColliders();
  // The shift is taken from where the hands stand now, before `PoseAtRest` moves them back to
  // their default.
  PoseAtRest(-batsmanCenter->LocalPosition());
}

void BatController::SetBatsmansCenterPositionBasedOnShot() {
  batsmanCenter->SetLocalPosition({0, kCentreHeights[static_cast<int>(selectedShotType)], 0});
}

void BatController::UpdateColliders() {
  ToggleBatCollider(selectedShotType != ShotType::None);
  TogglePullsCollider(selectedShotType == ShotType::Pulls);
  ToggleCutCollider(selectedShotType == ShotType::Cuts);
  ToggleDriveCollider(selectedShotType == ShotType::Drives);
}

void BatController::UdpateBatFaceAngle(Vec2 direction) {
  Vec3 hands = batsmanCenter->LocalPosition();
  switch (selectedShotType) {
    case ShotType::Pulls:
      TogglePullsCollider(true);
      // The press switched this collider on. From the first moved frame of a pull, the pull
      // colliders stand in for it.
      ToggleBatCollider(false);
      UpdateAngleForPullShots(direction);
      break;
    case ShotType::Cuts:
      UpdateAngleForCutShots();
      batsmanCenter->SetLocalPosition({Lerp(0.3f, 0.0f, std::abs(direction.x)), hands.y, -0.2f});
      break;
    case ShotType::Drives:
      UpdateAngleForDriveShots();
      // At y = 0.5 the hands are at height 1.18 and z 0.25. Below 0 the height stays as it was,
      // and from 0 up to 0.2 the z does.
      if (direction.y >= 0) hands.y = Lerp(1.46f, 0.9f, direction.y);
      if (direction.y >= 0.2f || direction.y < 0) hands.z = Lerp(0.5f, 0.0f, std::abs(direction.y));
      batsmanCenter->SetLocalPosition(hands);
      break;
    case ShotType::None:
      batFace->SetEuler({0, 0, kSquareFace});
      break;
  }
}

}  // namespace Corvane::P2
