#pragma once

#include <string>

#include "match/batting/crease_walk.h"

namespace Corvane::P1 {

/// The tap batsman's walk. Further down the pitch he meets the ball lower, so the spheres that sort
/// it by line and the point that he hits it from sink as he goes.
class BatsmanMovement : public CreaseWalk {
 public:
  /// The parent of the batter spheres.
  engine::Ref<engine::SceneObject> batterSphere;
  engine::Ref<engine::SceneObject> ball2LookAtQuard;

  explicit BatsmanMovement(std::string joystickPath = kMatchJoystickPath);

  void ResetBatsmanPosition() override;

 private:
  void OnFirstFrame() override;
  void OnWalked(engine::Vec3 position) override;

  engine::Vec3 defaultBatterSpherePos;
  engine::Vec3 defaultBall2LookAtPos;
};

}  // namespace Corvane::P1
