#pragma once

#include "engine/scene/scene_object.h"

namespace content {

/// What the fielding side watches and handles.
struct FieldingTargets {
  engine::SceneObject& pitchCentre;
  engine::SceneObject& batsman;
  engine::SceneObject& bowledBall;
  engine::SceneObject& hitBall;
  engine::SceneObject& dummyBall;
};

/// Adds the keeper, the six fielders, their twelve spots and the manager who runs them.
void AddFielding(engine::SceneObject& parent, const FieldingTargets& targets);

}  // namespace content
