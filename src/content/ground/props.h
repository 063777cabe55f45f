#pragma once

#include <array>

#include "engine/scene/scene_object.h"

/// The small things of the game, as looks only. Each is added as a child at its parent's origin.
namespace content {

/// "BallModel": a ball of kBallRadius about its origin.
engine::SceneObject& AddBallModel(engine::SceneObject& parent);

/// "BounceMarkerModel": a glowing target that lies on the ground about its origin.
engine::SceneObject& AddBounceMarkerModel(engine::SceneObject& parent);

/// A set of stumps, whose pieces are children of its root so that they can fly apart.
struct StumpsModel {
  /// "Stumps", at the foot of the middle stump.
  engine::SceneObject& root;
  /// "LegStump" (at -x), "MiddleStump" and "OffStump": upright, each with its origin at its foot.
  std::array<engine::SceneObject*, 3> stumps;
  /// "LegBail" and "OffBail": lying along x, each with its origin in its middle.
  std::array<engine::SceneObject*, 2> bails;
};

StumpsModel AddStumpsModel(engine::SceneObject& parent);

}  // namespace content
