#pragma once

#include "engine/scene/scene_object.h"

namespace content {

/// The launch count, the store, the player's data with the level lists, the play-time heuristics
/// and the energy. Throws if a level list is missing or faulty.
void AddProgressManagers(engine::SceneObject& scene);

/// Analytics, ads and the start-up of the outside services. They come after the progress managers,
/// so that the first event of a launch already carries the coins.
void AddServiceManagers(engine::SceneObject& scene);

}  // namespace content
