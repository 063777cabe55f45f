#pragma once

#include "engine/scene/scene_object.h"

namespace content {

/// The ball that is shown in a catcher's hand. The game puts it there from as far as a stride away;
/// it is seen to travel from wherever the bowled or the hit ball last was.
engine::SceneObject& AddCaughtBall(engine::SceneObject& parent, engine::SceneObject& bowledBall,
                                   engine::SceneObject& hitBall);

}  // namespace content
