#pragma once

#include <vector>

#include "content/motion/pose_sequence.h"

namespace content {

/// One step of a walk: where a foot is put down, and how long it takes to get there.
struct Step {
  Foot Pose::*foot = nullptr;  ///< `&Pose::leftFoot` or `&Pose::rightFoot`.
  float x = 0;
  float z = 0;
  float facing = 0;  ///< Degrees to his right that the body faces as the foot lands.
  float seconds = 0.45f;
};

/// Walks on from the last of `keys`, carrying the trunk and arms of `carriage`, a pose that stands
/// at the root. Hands measured from the shoulder swing with the stride.
void AppendSteps(std::vector<KeyPose>& keys, const Pose& carriage, const std::vector<Step>& steps);

/// `pose` as a living man holds it, breathing and shifting his weight, at `phase` (0 to 1) of a
/// cycle of a few seconds. `sway` is how far, in metres, the hips go to each side.
Pose Breathing(Pose pose, float phase, float sway = 0.025f);

/// A loop of `Breathing` in `pose`.
engine::SharedClip IdleClip(std::string name, const Pose& pose, float sway = 0.025f);

}  // namespace content
