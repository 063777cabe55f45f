#pragma once

#include "engine/scene/scene_object.h"

namespace content {

/// Adds both sets of stumps. The batsman's have their triggers, and break when they are hit.
void AddWickets(engine::SceneObject& parent);

}  // namespace content
