#pragma once

#include <vector>

#include "engine/graphics/camera.h"
#include "engine/scene/scene_object.h"

namespace Corvane::P2 {

/// Keeps the hit ball easy to find from the far end of the ground: its model grows with its
/// distance from the camera, and a streak follows it. It changes nothing that the rules see.
///
/// It belongs on an unmoved object of its own, not on the ball.
class BallHighlight : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> ball;
  /// A child of `ball`.
  engine::Ref<engine::SceneObject> model;
  /// The model's radius at scale 1, in metres.
  float radius = 0;
  /// Nearer to the camera than this, the model has its true size; farther off, it looks no smaller.
  float trueSizeDistance = 13;
  /// The streak from head to tail, one piece for each frame. A piece at scale 1 is as thick as the
  /// head of the streak, and reaches 1 metre along its +z.
  std::vector<engine::Ref<engine::SceneObject>> streak;

 protected:
  void OnFirstFrame() override;
  void OnAfterFrame() override;

 private:
  void DrawStreak(float scale) const;

  engine::Ref<engine::Camera> camera_;
  /// Where the model was drawn in the last frames, newest first.
  std::vector<engine::Vec3> path_;
};

}  // namespace Corvane::P2
