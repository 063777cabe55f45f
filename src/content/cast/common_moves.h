#pragma once

#include <vector>

#include "content/motion/pose_sequence.h"

/// Movements that several of the cast share.
namespace content {

/// Upright over the root with the feet apart, where catches and celebrations end.
Pose Standing();

/// Gets up from the last of `keys`, which lies on the ground near the root, by way of one knee,
/// into `upright`, a pose whose feet are those of `Standing`.
void AppendGettingUp(std::vector<KeyPose>& keys, const Pose& upright);

/// One of a few ways to greet a wicket, chosen by `person`. All are named "Celebration", and all
/// start and end `Standing`.
engine::SharedClip CelebrationClip(int person);

}  // namespace content
