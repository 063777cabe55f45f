#pragma once

#include "content/motion/pose.h"

namespace content {

/// A way of running. As it comes, a sprint.
struct Gait {
  float speed = 6;        ///< Metres a second.
  float period = 0.56f;   ///< Seconds for a step of each foot.
  float contact = 0.24f;  ///< The share of the period that a foot spends on the ground.
  float effort = 1;       ///< From 0 to 1: how high the heels, how far the lean, how wide the arms.
};

/// Running on the spot toward +z, `time` seconds after the left foot landed. A foot on the ground
/// goes backward at exactly the gait's speed, so it stands still under a root that moves as fast.
Pose RunningPose(const Gait& gait, float time);

}  // namespace content
