#include "content/match/match_camera.h"

#include "engine/graphics/smoothed_motion.h"
#include "match/camera_controller.h"

namespace content {

using namespace engine;

namespace {

struct Pose {
  const char* name;
  Vec3 position;
  Vec3 euler;
};

/// Behind the bowler at the top of his run. The batting view keeps its rotation.
constexpr Pose kBowlingPose{"BowlingPoint", {0, 2.9f, 34.5f}, {8.9f, 180, 0}};
/// Over the umpire's head, with the batsman and every length of the pitch in view.
constexpr Pose kBattingPose{"BattingPoint", {0, 2.5f, 14.5f}, kBowlingPose.euler};
/// High behind the batsman. Most shots go down the ground, and from here they fly away into the
/// picture; from the bowler's end every straight six would pass over or under the camera.
constexpr Pose kHitPose{"Ball3Point", {0, 7.5f, -17}, {15, 0, 0}};

/// A moment longer than the run-up: the camera follows the bowler in, and passes over him only as
/// the ball leaves his hand.
constexpr float kGlideSeconds = 2.05f;
/// The follow-through is over before the cut, and the turn after the ball is lazy enough to keep
/// the batsman in the picture until then.
constexpr float kCutSeconds = 0.3f;
constexpr float kFollowSpeed = 4.5f;

SceneObject& AddPose(SceneObject& parent, const Pose& pose) {
  SceneObject& object = parent.AddChild(pose.name, pose.position);
  object.SetLocalEuler(pose.euler);
  return object;
}

}  // namespace

void AddMatchCamera(SceneObject& parent) {
  SceneObject& camera = parent.AddChild("MainCamera");
  camera.Add<SmoothedMotion>();

  SceneObject& rig = parent.AddChild("CameraController");
  auto& controller = rig.Add<Corvane::P2::CameraController>();
  controller.mainCamera = camera.Add<Camera>();
  controller.bowlingPoint = AddPose(rig, kBowlingPose);
  controller.battingPoint = AddPose(rig, kBattingPose);
  controller.ball3Point = AddPose(rig, kHitPose);
  controller.cameraAnimationTime = kGlideSeconds;
  controller.ball3CameraDelayTime = kCutSeconds;
  controller.cameraFollowSpeed = kFollowSpeed;
}

}  // namespace content
