/*
 * Drives one camera by tweens, cuts and a turn made at physics steps. For a delivery it cuts to
 * the bowling pose and glides to the batting point without a change of rotation. A hit stops the
 * glide and starts the turn toward the ball, and a delayed routine then cuts to the fixed place.
 * The flag canLookAtBall3 decides whether a physics step may turn the camera.
 */
#include "match/camera_controller.h"

#include <algorithm>

#include "core/corvane_strings.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"

namespace Corvane::P2 {

using namespace engine;

namespace {

// Degrees.
constexpr float kDeliveryFov = 20;
constexpr float kHitFov = 30;
constexpr float kSteepestPitch = 50;

}  // namespace

CameraController::CameraController() {
  Listen(EventID::EVENT_BOTH_READY_DELIVERY, &CameraController::Callback_Both_Ready_Delivery);
  Listen(EventID::EVENT_BALL2_CONTACT_WITH_BAT, &CameraController::Callback_Ball2_Contact_With_Bat);
}

void CameraController::PerformLevelStartCameraMovement() {
  SceneObject& camera = mainCamera->Object();
  TweenLocalPosition(camera, bowlingPoint->Position(), duration1).WithEase(Ease::Linear);
  TweenLocalEuler(camera, bowlingPoint->Euler(), duration1);
  TweenField(*mainCamera, &Camera::fieldOfView, runupFov, duration1);
}

void CameraController::SetCameraToBowlingPoint() { CutTo(*bowlingPoint, kDeliveryFov); }

void CameraController::OnCreate() {
  Instance = this;
  ball3 = World::Current().FindTagged(CorvaneStrings::Ball3Tag, &Object());
  mainCamera->Object().SetPosition(startPosition);
  mainCamera->Object().SetEuler(startEulerRotation);
  mainCamera->fieldOfView = startFov;
}

void CameraController::OnFirstFrame() { PerformLevelStartCameraMovement(); }

void CameraController::OnPhysicsStep() {
  if (!canLookAtBall3) return;
  SceneObject& camera = mainCamera->Object();
  const Vec3 toBall = ToEuler(LookRotation(ball3->Position() - camera.Position()));
  // The pitch is capped, so 70 degrees becomes 50 while 30 is kept, and roll is held at 0.
  const Quat target = FromEuler({std::min(toBall.x, kSteepestPitch), toBall.y, 0});
  camera.SetRotation(Nlerp(camera.Rotation(), target, kPhysicsStepSeconds * cameraFollowSpeed));
}

void CameraController::Callback_Both_Ready_Delivery() {
  // A glide still running would pull the camera off the pose that the cut below sets, and the new
  // glide has to start from that pose.
  tranformTweener.Kill();
  canLookAtBall3 = false;
  SetCameraToBowlingPoint();
  tranformTweener =
      TweenPosition(mainCamera->Object(), battingPoint->Position(), cameraAnimationTime)
          .WithEase(Ease::Linear)
          .WithId("cameraTween");
}

void CameraController::Callback_Ball2_Contact_With_Bat() {
  tranformTweener.Kill();
  // The turn starts at once, from wherever the glide stopped; the cut follows after the delay.
  canLookAtBall3 = true;
  StartRoutine(SetCameraToBall3Point());
}

Routine CameraController::SetCameraToBall3Point() {
  co_await Seconds(ball3CameraDelayTime);
  CutTo(*ball3Point, kHitFov);
}

void CameraController::CutTo(const SceneObject& pose, float fieldOfView) {
  mainCamera->fieldOfView = fieldOfView;
  mainCamera->Object().SetPosition(pose.Position());
  mainCamera->Object().SetRotation(pose.Rotation());
}

}  // namespace Corvane::P2
