#pragma once

#include <array>

#include "content/motion/pose.h"
#include "content/motion/pose_solver.h"
#include "engine/math/rotation.h"

namespace content::batsman {

// The batsman is right-handed and is posed in the frame of his mark: its origin lies on the line of
// middle stump, +z points to the bowler and +x to the off side.

/// How the bat is held.
struct BatHold {
  engine::Vec3 hands;  ///< The point of the handle between the two hands.
  engine::Quat rotation;

  /// With the bat pointing along `blade` and its face as near to `face` as it gets.
  static BatHold Along(engine::Vec3 hands, engine::Vec3 blade, engine::Vec3 face);

  /// The point `along` metres from the top of the handle.
  engine::Vec3 PointAt(float along) const;
};

struct BattingPose {
  Pose body;  ///< Of its hands only `elbowOut` counts: they go where the bat is.
  BatHold bat;
};

/// Side-on, knees flexed, the bat grounded by his back foot and his eyes on the bowler.
BattingPose Stance();

/// The stance alive: he breathes, sways and taps the bat.
BattingPose WaitingStance(float seconds);

/// As the ball is bowled: up on his toes with the bat picked up, ready for any stroke.
BattingPose ReadyStance();

/// Out: upright, leaning on the bat and looking at his boots.
BattingPose Dejected();

/// A share `t` of the way from one pose to another that is not far from it.
BattingPose Between(const BattingPose& from, const BattingPose& to, float t);

/// The pose with both hands closed on the handle. His hips sink if a foot is out of reach, and the
/// bat comes nearer if it is.
BattingPose Gripped(BattingPose pose);

}  // namespace content::batsman
