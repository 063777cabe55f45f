#pragma once

#include "engine/scene/scene_object.h"

namespace content {

/// Has the crowd of `stadium` jump about after every four, six and wicket.
void AddCheering(engine::SceneObject& stadium);

}  // namespace content
