#pragma once

#include <array>
#include <vector>

#include "core/bus_component.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/joystick.h"
#include "engine/ui/ui_rect.h"
#include "match/batting/swing/shot_type.h"

namespace Corvane {

/// A bat that follows the shot joystick: the press picks the shot, and the drag swings the blade
/// and turns its face. The match's bat and the tutorial's put these steps together, each in its own
/// way, at the press and at the release.
class SwingBat : public BusComponent {
 public:
  engine::Ref<engine::Joystick> joystick;
  /// Inside the joystick's pad, beside the handle. It marks where the last swipe sample ended.
  engine::Ref<engine::UiRect> angleRef;
  engine::Ref<engine::Animator> animator;

  /// The root of the rig. `batPivot` and `batEnd` are its children; the pivot aims its z at the
  /// end.
  engine::Ref<engine::SceneObject> batsmanCenter;
  engine::Ref<engine::SceneObject> batPivot;
  engine::Ref<engine::SceneObject> batEnd;
  /// Under the pivot: takes the pivot's sideways offset back along the blade.
  engine::Ref<engine::SceneObject> batPivotAdjuster;
  /// Under the adjuster: rolls about the blade.
  engine::Ref<engine::SceneObject> batFace;

  float pullPivotOffset = -2;
  float cutPivotOffset = 0;
  float drivePivotOffset = 0;

  engine::Ref<engine::Collider> batCollider;
  /// The first two are switched together.
  std::vector<engine::Ref<engine::SceneObject>> pullColliders;
  engine::Ref<engine::SceneObject> cutCollider;
  engine::Ref<engine::SceneObject> driveCollider;

  /// Frames in which the bat has moved. The swipe is sampled in every `frameCountRatio`th.
  int frameCount = 0;
  int frameCountRatio = 10;

  /// The bat end moves on a sphere of `radius`, by `pullMultiplier` radians for each unit of the
  /// joystick. The sphere's centre is `height` above the rig's and `offsetHeight` behind it.
  float pullMultiplier = 2;
  float radius = 12.63f;
  float height = 8;
  float offsetHeight = 5.5f;

  /// The directions at the press that pick each shot, in degrees clockwise from straight up. A
  /// drive lies outside its range.
  std::array<float, 2> pullsAngleRange{180, 315};
  std::array<float, 2> cutsAngleRange{45, 135};
  std::array<float, 2> drivesAngleRange{45, 315};

  ShotType SelectedShot() const { return selectedShotType; }

  void ToggleCanMoveBatVar(bool flag) { canMoveBat = flag; }
  void ToggleBatCollider(bool flag) { batCollider->SetEnabled(flag); }
  void TogglePullsCollider(bool flag);
  void ToggleCutCollider(bool flag) { cutCollider->SetShown(flag); }
  void ToggleDriveCollider(bool flag) { driveCollider->SetShown(flag); }

  /// Takes the side from the signed angle between a swipe and the way into the screen.
  void SetSwipeSide(float signedAngle);

 protected:
  /// A pull follows the joystick only this far up or down.
  explicit SwingBat(float pullLiftLimit) : pullLiftLimit_(pullLiftLimit) {}

  void ResetAnimatorSpeed() { animator->speed = 1; }
  /// Keeps the present shot for a direction that lies in none of the ranges.
  void SetShotType();
  void TriggerShotAnimation();
  void SetBatPivotForShot();
  void SetBatCenterOrientationBasedOnShot();

  /// Sends the upper body to rest by way of the present shot's starting pose.
  void ResetAnimation();
  void ForgetSwipe();
  /// Lifts the bat for a drive with its end moved by `endShift`, and squares the face.
  void PoseAtRest(engine::Vec3 endShift);

  /// Each moved frame, once the blade is aimed: rolls the face and carries the hands.
  virtual void UdpateBatFaceAngle(engine::Vec2 direction) = 0;
  /// Scales the joystick's direction before it places the bat end.
  virtual float BatEndReach() const { return 1; }
  /// Rolls the face and carries the hands across the body.
  void UpdateAngleForPullShots(engine::Vec2 direction);
  /// These two only roll the face.
  void UpdateAngleForCutShots();
  void UpdateAngleForDriveShots();
  void RollFace(float degrees) { batFace->SetLocalEuler({0, 0, degrees}); }

  static constexpr float kSquareFace = -90;

  engine::Vec3 defaultBatsmanCenterPostion;
  bool canMoveBat = false;
  ShotType selectedShotType = ShotType::None;

 private:
  void OnFrame() override;
  void UpdateBatMovement(engine::Vec2 direction);
  void PlayBatAnimation(engine::Vec2 blend);
  float GetJoystickAngle() const;
  engine::Vec3 Get3DCoordinatesBasedOnShot(engine::Vec2 direction) const;
  void AimAt(engine::Vec3 end);
  void SampleSwipe();

  float pullLiftLimit_;
  SwipeSide joystickSwipeSide = SwipeSide::None;
  float joystickAngle = 0;
};

}  // namespace Corvane
