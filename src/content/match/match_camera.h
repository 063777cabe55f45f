#pragma once

#include "engine/scene/scene_object.h"

namespace content {

/// Adds the match's camera, its three poses and its controller. The same scene must hold the hit
/// ball. `parent` must stand unturned at the world's origin.
void AddMatchCamera(engine::SceneObject& parent);

}  // namespace content
