#pragma once

#include "engine/scene/scene_object.h"

namespace content {

/// Adds the two target markers, the scrolling arrow and the guides that watch `batsman`, a root
/// that is walked. `parent` must stand unturned at the world's origin.
void AddWalkAids(engine::SceneObject& parent, engine::SceneObject& batsman);

}  // namespace content
