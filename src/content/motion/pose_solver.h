#pragma once

#include <array>

#include "content/figures/figure.h"
#include "content/motion/pose.h"

namespace content {

/// Every joint of the skeleton in the frame of the figure's root, indexed by `IndexOf`.
struct SolvedPose {
  std::array<engine::Vec3, kBoneCount> positions{};
  std::array<engine::Quat, kBoneCount> rotations{};

  engine::Vec3 PositionOf(Bone bone) const { return positions[IndexOf(bone)]; }
  engine::Quat RotationOf(Bone bone) const { return rotations[IndexOf(bone)]; }
  /// Relative to the bone's parent, as a clip holds it.
  engine::Quat LocalRotationOf(Bone bone) const;
};

/// Bends the spine, arms and legs to fit `pose`. A limb that cannot reach points straight.
SolvedPose Solve(const Pose& pose);

/// Moves the bones from where they are toward `pose`, by a share `weight` of the way.
void PoseFigure(const Figure& figure, const Pose& pose, float weight);

/// `pose` with both hands, staying where they are, measured in another way.
Pose WithHandsFrom(Hand::From from, Pose pose);

/// From a foot's `at` to its ankle.
engine::Vec3 AnkleOffset(const Foot& foot);

}  // namespace content
