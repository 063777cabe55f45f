#pragma once

#include <vector>

#include "content/motion/pose.h"
#include "engine/animation/state_machine.h"

namespace content {

inline constexpr int kKeeperBands = 3;

/// The keeper waiting for the ball, from bent over (0) to down on his haunches (1).
Pose KeeperStance(float depth);

Pose KeeperHoldingBall();

/// The take for a side band and a height band, each counted from 0. His root has just been moved to
/// the ball, so each clip starts from where he stood before and brings his gloves to the root; the
/// clips blend by how far, in metres toward +x, he was moved. All end `KeeperHoldingBall`.
std::vector<engine::BlendPoint> KeeperTakes(int side, int height);

}  // namespace content
