#pragma once

#include "engine/scene/scene_object.h"

namespace content {

// `parent` must stand unturned at the world's origin.

/// Adds the ball that waits to be hit, "Ball1", with its controller, and the bowler who sends it
/// down in stage 5. It stops in the air at `stop`.
void AddPracticeDelivery(engine::SceneObject& parent, engine::Vec3 stop);

/// Adds the hit ball with its controller, and gives the ball.
engine::SceneObject& AddPracticeHitBall(engine::SceneObject& parent);

}  // namespace content
