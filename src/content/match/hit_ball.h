#pragma once

#include "engine/scene/scene_object.h"

namespace content {

/// A match's impulse for each unit of a hit's force. A swing off the middle has a force of 2.1 to
/// 2.9 and a tap always 1.5, so the tap needs more to reach the rope.
inline constexpr float kSwingLaunch = 6.7f;
inline constexpr float kTapLaunch = 10.5f;
/// On top of the world's. Slight, so that a skied ball hangs long enough to be caught.
inline constexpr float kMatchExtraGravity = 1;

/// Adds the grass, tagged "Ground", and the stands, for a hit ball to bounce off. They have no look
/// of their own: that is the stadium's.
void AddGroundColliders(engine::SceneObject& parent);

/// Adds "Ball3", so tagged: a kinematic ball with its look, a collider and a rigid body.
/// `parent` must stand unturned at the world's origin.
engine::SceneObject& AddHitBall(engine::SceneObject& parent);

}  // namespace content
