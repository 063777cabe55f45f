#pragma once

#include <optional>

#include "engine/math/rotation.h"
#include "engine/math/vector.h"

namespace content {

// A pose is written as a coach would describe it: where the hips, feet and hands are and which way
// the trunk and head face. Places are in metres and directions in degrees, in the frame of the
// figure's root (+z ahead, +x to his right), so no value depends on the bones above it.

/// The way that a part of the body faces. It is turned first, then bowed, then tilted.
struct Facing {
  float turn = 0;  ///< To his right.
  float bow = 0;   ///< Forward and down.
  float tilt = 0;  ///< Toward his right shoulder.
};

struct Foot {
  /// The point of the sole under the ankle, with the foot flat; y is 0 on the ground.
  engine::Vec3 at;
  float turn = 0;     ///< The toes, to his right.
  float heel = 0;     ///< Raises the heel about the toes; negative, the toes about the heel.
  float kneeOut = 0;  ///< Swings the knee outward from over the toes.
};

struct Hand {
  enum class From {
    Root,      ///< `at` is a place, and the hand stays there however the body moves.
    Shoulder,  ///< `at` is measured from the shoulder, and the hand swings in arcs about it.
    Chest,     ///< The same, but along the chest's own axes.
  };

  engine::Vec3 at;  ///< The wrist. An arm is 0.57 long; beyond that it points there.
  From from = From::Root;
  float elbowOut = 0;  ///< Swings the elbow outward and up from where it would hang.
  float palmUp = 0;    ///< Rolls the palm from facing inward to upward; negative, downward.
  /// The hand bone's rotation in the root's frame, to hold something. None: follows the forearm.
  std::optional<engine::Quat> grip;
};

/// A hand that far from its shoulder.
inline Hand Arm(float x, float y, float z, float elbowOut = 0) {
  return {.at = {x, y, z}, .from = Hand::From::Shoulder, .elbowOut = elbowOut};
}

/// As it comes, a man standing at ease.
struct Pose {
  engine::Vec3 hips{0, 0.978f, 0};
  Facing pelvis;
  Facing chest;
  Facing head;
  Foot leftFoot{.at = {-0.13f, 0, 0}, .turn = -8};
  Foot rightFoot{.at = {0.13f, 0, 0}, .turn = 8};
  Hand leftHand = Arm(-0.06f, -0.55f, 0.05f);
  Hand rightHand = Arm(0.06f, -0.55f, 0.05f);
};

/// Left for right.
Pose Mirrored(const Pose& pose);
Hand Mirrored(Hand hand);
Foot Mirrored(Foot foot);

/// The whole pose turned by `turn` degrees about the root and then shifted by `offset`.
Pose Moved(Pose pose, engine::Vec3 offset, float turn = 0);

/// `pose` with this right hand or foot, and its mirror image for the left one.
Pose WithHands(Pose pose, const Hand& right);
Pose WithFeet(Pose pose, const Foot& right);

/// `pose` with the wrists side by side at `place`, as for a catch. The fingers point
/// `fingersUp` degrees above level, and the palms open toward a ball that comes from ahead.
Pose Cupping(Pose pose, engine::Vec3 place, float fingersUp = 0);

engine::Quat RotationOf(const Facing& facing);

}  // namespace content
