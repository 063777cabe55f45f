#pragma once

#include <vector>

#include "match/fielding/kd_tree.h"

namespace Corvane::P2 {

/// The fielders of the match, indexed for finding the one nearest to the ball.
class KdtreeHandler {
 public:
  using Fielder = engine::Ref<engine::SceneObject>;

  static void InitKdTree(const std::vector<Fielder>& fielderTransforms) {
    enemyKdTree.Clear();
    enemyKdTree.AddAll(fielderTransforms);
  }

  static void AddTransformToKdTree(const Fielder& wicketKeeperTransform) {
    enemyKdTree.Add(wicketKeeperTransform);
  }

  static Fielder GetNearestEnemy(engine::Vec3 ball3Position) {
    return enemyKdTree.FindClosest(ball3Position);
  }

 private:
  static inline KdTree<engine::SceneObject> enemyKdTree{/*just2D=*/false};
};

}  // namespace Corvane::P2
