#pragma once

#include "engine/scene/scene_object.h"

namespace content {

/// Makes the boards and the stands solid: a four comes to rest at the boards and a six in the
/// crowd. `parent` must stand unturned at the world's origin.
void AddStandColliders(engine::SceneObject& parent);

}  // namespace content
