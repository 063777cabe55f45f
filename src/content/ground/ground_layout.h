#pragma once

#include "engine/math/vector.h"

/// The measures of the ground, in metres, that its look and the play on it share. The grass is the
/// plane y = 0, the batsman's off side is +x, and the bowler comes from +z.
namespace content {

inline constexpr engine::Vec3 kPitchCentre{0, 0, 6.5f};
inline constexpr float kPitchWidth = 3.2f;

/// Radii about the pitch centre.
inline constexpr float kInnerRingRadius = 14;
inline constexpr float kRopeRadius = 26.5f;
inline constexpr float kBoardsRadius = 30.8f;
inline constexpr float kStandsRadius = 33;

inline constexpr float kBatsmanMarkZ = 0.7f;
inline constexpr float kKeeperZ = -3.5f;
/// Outside off stump, where the batsman hides neither him from the camera nor the ball from him.
inline constexpr engine::Vec3 kKeeperPlace{0.5f, 0, kKeeperZ};

/// The feet of the two middle stumps.
inline constexpr engine::Vec3 kBattingStumps{0, 0, -0.5f};
inline constexpr engine::Vec3 kBowlingStumps{0, 0, 13.5f};
/// How far each popping crease lies in front of its stumps.
inline constexpr float kCreaseDepth = 1.35f;

inline constexpr float kStumpHeight = 0.74f;
inline constexpr float kStumpRadius = 0.024f;
/// From the middle of one stump to the middle of the next.
inline constexpr float kStumpSpacing = 0.11f;

/// Larger than life, so that it is easy to follow.
inline constexpr float kBallRadius = 0.06f;

/// The middle of the face of the sight screen behind the batsman, and that face's size.
inline constexpr engine::Vec3 kSightScreenCentre{0, 2.25f, -26};
inline constexpr engine::Vec2 kSightScreenSize{7, 3.7f};
/// From the pitch centre to either screen, and the height of its top edge.
inline constexpr float kSightScreenDistance = kPitchCentre.z - kSightScreenCentre.z;
inline constexpr float kSightScreenTop = kSightScreenCentre.y + kSightScreenSize.y / 2;

}  // namespace content
