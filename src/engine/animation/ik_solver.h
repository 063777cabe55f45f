#pragma once

#include "engine/animation/ik.h"

namespace engine {

/// Turns the head and arms of a body that has just been posed toward its goals. It remembers enough
/// from frame to frame to ease into a goal and out of it.
class IkSolver {
 public:
  IkRig rig;

  /// The first call takes up its goals at once.
  void Solve(const IkGoals& goals, float seconds);

 private:
  void TurnHead(const IkGoals& goals, float seconds);

  bool hasBegun_ = false;
  float lookWeight_ = 0;
  Vec3 gaze_;  ///< A direction in the world.
  HandGoal leftHand_;
  HandGoal rightHand_;
};

}  // namespace engine
