#pragma once

#include "core/bus_component.h"
#include "engine/graphics/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"

namespace Corvane::P2 {

/// Works the match camera: an opening move to the bowler's end, a glide in behind every run-up and,
/// after a hit, a cut to a fixed place from which it turns after the ball.
class CameraController : public BusComponent {
 public:
  static inline engine::Ref<CameraController> Instance;

  /// Its object must have no moved or turned parent.
  engine::Ref<engine::Camera> mainCamera;
  /// The pose at the end of the opening and at the start of each delivery.
  engine::Ref<engine::SceneObject> bowlingPoint;
  /// Where the glide ends; its rotation is not used.
  engine::Ref<engine::SceneObject> battingPoint;
  /// The pose after a hit.
  engine::Ref<engine::SceneObject> ball3Point;
  /// Seconds of the glide.
  float cameraAnimationTime = 1;
  /// Seconds from the hit to the cut.
  float ball3CameraDelayTime = 0.2f;
  /// How briskly it turns after the ball: the share of the remaining turn made per second.
  float cameraFollowSpeed = 1;

  // The opening: where it starts, the field of view at either end in degrees, and its seconds.
  engine::Vec3 startPosition{0, 2.2f, -20};
  engine::Vec3 startEulerRotation{0, 180, 0};
  float startFov = 67;
  float runupFov = 20;
  float duration1 = 4;

  CameraController();

  void PerformLevelStartCameraMovement();
  void SetCameraToBowlingPoint();
  void ToggleCanLookAtBall3Var(bool flag) { canLookAtBall3 = flag; }

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnPhysicsStep() override;

 private:
  void Callback_Both_Ready_Delivery();
  void Callback_Ball2_Contact_With_Bat();
  engine::Routine SetCameraToBall3Point();
  void CutTo(const engine::SceneObject& pose, float fieldOfView);

  engine::Ref<engine::SceneObject> ball3;
  bool canLookAtBall3 = false;
  engine::Tween tranformTweener;
};

}  // namespace Corvane::P2
