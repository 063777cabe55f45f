#pragma once

#include <functional>

#include "delivery/bowled_ball.h"
#include "engine/scene/scene_object.h"

namespace content {

struct Bowling {
  /// Named "Ball1" and tagged "Ball2". It starts shown, so that others find it when they are
  /// created.
  engine::SceneObject& ball2;
  engine::SceneObject& bowler;
};

/// Adds all that brings a ball to the batsman: the choice of deliveries, the bowler, the bowled
/// ball and its bounce marker. `parent` must stand unturned at the world's origin.
Bowling AddBowling(engine::SceneObject& parent, std::function<int()> ballsCompletedInOver);

/// Builds the ball, its animator and its bounce marker on and under the object of `controller`, and
/// hands them to it. That object must stand unturned at the world's origin, and never hide.
void EquipBowledBall(Corvane::BowledBall& controller);

}  // namespace content
