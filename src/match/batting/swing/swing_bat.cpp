/*
 * Turns the joystick's direction into the pose of the bat. The chosen `ShotType` selects a row of
 * `kShotSetUps`, which gives the trigger, pivot offset, rig turn and starting blend, and it also
 * selects how the direction maps to the bat's end. In each frame in which the bat may move, the
 * end is placed on its sphere, the pivot is aimed at it, the swipe is sampled at intervals, and
 * the derived class rolls the face from the last sample. Derived classes call the protected steps
 * at press and release, and must set the shot before the steps that look it up.
 */
#include "match/batting/swing/swing_bat.h"

#include <algorithm>
#include <cmath>

#include "match/batting/swing/face_roll.h"

namespace Corvane {
namespace {

using namespace engine;

constexpr AnimationId TriggerIdle{"UpperIdle"};
constexpr AnimationId TriggerPulls{"Pulls"};
constexpr AnimationId TriggerCuts{"Cuts"};
constexpr AnimationId TriggerDrives{"Drives"};
constexpr AnimationId blendInX{"UpperBlendX"};
constexpr AnimationId blendInY{"UpperBlendY"};

/// In canvas units.
constexpr float kFinestTravel = 1.0f / 64;

struct ShotSetUp {
  AnimationId trigger;
  // A pointer to the field and not its value, so each bat's own offset is read at the time of use.
  float SwingBat::*pivotOffset;
  Vec3 centreEuler;
  Vec2 startingBlend;
};

/// By `ShotType`.
constexpr ShotSetUp kShotSetUps[] = {
    {TriggerIdle, &SwingBat::drivePivotOffset, {100, 0, -90}, {0, 0}},
    {TriggerPulls, &SwingBat::pullPivotOffset, {0, 60, 0}, {-1, 0}},
    {TriggerCuts, &SwingBat::cutPivotOffset, {0, 180, 0}, {1, 0}},
    {TriggerDrives, &SwingBat::drivePivotOffset, {100, 0, -90}, {0, 1}},
};

const ShotSetUp& SetUpOf(ShotType shot) { return kShotSetUps[static_cast<int>(shot)]; }

}  // namespace

void SwingBat::TogglePullsCollider(bool flag) {
  pullColliders.at(0)->SetShown(flag);
  pullColliders.at(1)->SetShown(flag);
}

float SwingBat::GetJoystickAngle() const {
  const Vec2 direction = joystick->Direction();
  const float angle = glm::degrees(std::atan2(direction.x, direction.y));
  return angle < 0 ? angle + 360 : angle;
}

void SwingBat::SetShotType() {
  const float angle = GetJoystickAngle();
  const auto within = [angle](const auto& range) { return range[0] <= angle && angle < range[1]; };
  // With the default ranges, 180 up to 315 is a pull, 45 up to 135 a cut, and below 45 or above
  // 315 a drive. From 135 up to 180, and at 315 itself, nothing matches.
  if (within(pullsAngleRange)) {
    selectedShotType = ShotType::Pulls;
  } else if (within(cutsAngleRange)) {
    selectedShotType = ShotType::Cuts;
  } else if (angle < drivesAngleRange[0] || angle > drivesAngleRange[1]) {
    selectedShotType = ShotType::Drives;
  }
}

void SwingBat::TriggerShotAnimation() { animator->Fire(SetUpOf(selectedShotType).trigger); }

void SwingBat::SetBatPivotForShot() {
  // A pull's default of -2 puts the pivot at x = -2 and the adjuster at z = 2.
  const float offset = this->*SetUpOf(selectedShotType).pivotOffset;
  batPivot->SetLocalPosition({offset, 0, 0});
  batPivotAdjuster->SetLocalPosition({0, 0, -offset});
}

void SwingBat::SetBatCenterOrientationBasedOnShot() {
  batsmanCenter->SetEuler(SetUpOf(selectedShotType).centreEuler);
}

void SwingBat::ResetAnimation() {
  PlayBatAnimation(SetUpOf(selectedShotType).startingBlend);
  animator->Fire(TriggerIdle);
}

void SwingBat::ForgetSwipe() {
  joystickAngle = 0;
  joystickSwipeSide = SwipeSide::None;
}

void SwingBat::PoseAtRest(Vec3 endShift) {
  // The pivot comes first, because `AimAt` measures from it. The shot should be `None` or `Drives`
  // by now, as the pivot, the rig's turn and the bat's end are all looked up by it.
  SetBatPivotForShot();
  SetBatCenterOrientationBasedOnShot();
  AimAt(Get3DCoordinatesBasedOnShot({0, 1}) + endShift);
  batsmanCenter->SetLocalPosition(defaultBatsmanCenterPostion);
  RollFace(kSquareFace);
}

void SwingBat::OnFrame() {
  if (!canMoveBat || !joystick) return;
  const Vec2 direction = joystick->Direction();
  UpdateBatMovement(direction);
  PlayBatAnimation(direction);
}

void SwingBat::UpdateBatMovement(Vec2 direction) {
  AimAt(Get3DCoordinatesBasedOnShot(direction * BatEndReach()));
  // At a ratio of 10 every tenth moved frame takes a sample, and the ratio must not be 0. The
  // count runs on from one swing to the next, so the first sample may come anywhere in the first
  // ten frames. It is taken before the face is rolled, so that the roll uses it at once.
  if (++frameCount % frameCountRatio == 0) SampleSwipe();
  UdpateBatFaceAngle(direction);
}

void SwingBat::PlayBatAnimation(Vec2 blend) {
  animator->SetParameter(blendInX, blend.x);
  animator->SetParameter(blendInY, blend.y);
}

Vec3 SwingBat::Get3DCoordinatesBasedOnShot(Vec2 direction) const {
  // For a drive or the rest pose: up and down swing the bat, and a thumb to the right counts only
  // as far as 0.2.
  Vec2 turn{-direction.y, -std::min(direction.x, 0.2f)};
  if (selectedShotType == ShotType::Pulls) {
    turn = 1.5f * Vec2{direction.x, std::clamp(direction.y, -pullLiftLimit_, pullLiftLimit_)};
  } else if (selectedShotType == ShotType::Cuts) {
    turn = {-direction.x, direction.y};
  }
  const float a = turn.x * pullMultiplier;
  const float b = turn.y * pullMultiplier;
  // With the default fields, a drive at (0, 1) has a = -2 and b = 0, which puts the end at about
  // (11.48, 8, -10.76).
  return radius * Vec3{-std::sin(a), std::cos(a) * std::sin(b), std::cos(a) * std::cos(b)} +
         Vec3{0, height, -offsetHeight};
}

void SwingBat::AimAt(Vec3 end) {
  batEnd->SetLocalPosition(end);
  // Both positions are in the rig's space, so their difference is the direction of the blade.
  batPivot->SetLocalRotation(LookRotation(end - batPivot->LocalPosition()));
}

void SwingBat::SampleSwipe() {
  const Vec2 handle = joystick->handle->CanvasPosition();
  Vec3 travel{handle - angleRef->CanvasPosition(), 0};
  // Rounding must not give a side to a thumb that is still, or going straight up or down.
  travel = glm::round(travel / kFinestTravel) * kFinestTravel;
  SetSwipeSide(SignedAngle(travel, kForward, kUp));

  // A thumb at rest keeps the face as it was, except in a drive.
  const float angle = AngleBetween(travel, kUp);
  if (angle != 0 || selectedShotType == ShotType::Drives) joystickAngle = angle;
  // Comes last, so that the next sample measures only the travel from here on.
  angleRef->SetCanvasPosition(handle);
}

void SwingBat::SetSwipeSide(float signedAngle) {
  // 0 and everything from 1 up read as left; the rest, such as -90, as right.
  joystickSwipeSide = signedAngle == 0 || signedAngle >= 1 ? SwipeSide::Left : SwipeSide::Right;
}

void SwingBat::UpdateAngleForPullShots(Vec2 direction) {
  RollFace(GetZAnlgeForPullShots(joystickSwipeSide, joystickAngle));
  const Vec3 acrossTheBody{-0.393f, 1.12f, -0.134f};
  // The stretch differs by side, but both paths start from `acrossTheBody` at x = 0, so the hands
  // don't jump when the thumb crosses the middle.
  const Vec3 atFullStretch =
      direction.x < 0 ? Vec3{0.197f, 1.12f, 0.031f} : Vec3{0.15f, 1.12f, -0.212f};
  batsmanCenter->SetLocalPosition(Lerp(acrossTheBody, atFullStretch, std::abs(direction.x)));
}

void SwingBat::UpdateAngleForCutShots() {
  RollFace(GetZAnlgeForCutShots(joystickSwipeSide, joystickAngle));
}

void SwingBat::UpdateAngleForDriveShots() {
  RollFace(GetZAnlgeForDrivesShots(joystickSwipeSide, joystickAngle));
}

}  // namespace Corvane
