#pragma once

#include "engine/scene/scene_object.h"

namespace content {

/// Adds the grass, tagged "Ground", and the stands, for a hit ball to bounce off. They have no look
/// of their own: that is the stadium's.
void AddGroundColliders(engine::SceneObject& parent);

/// Adds "Ball3", so tagged: a kinematic ball with its look, a collider and a rigid body. It is made
/// to fly under double gravity. `parent` must stand unturned at the world's origin.
engine::SceneObject& AddHitBall(engine::SceneObject& parent);

}  // namespace content
