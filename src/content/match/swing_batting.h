#pragma once

#include "engine/scene/scene_object.h"

namespace content {

struct SwingBatting {
  /// His root, named "Batsman": on the ground in line with middle stump, and moved by the walk.
  engine::SceneObject& batsman;
};

/// Adds the batsman who is played with swipes: his body, his walk, his bat and its shot zones. The
/// same scene must hold the bowled ball. `parent` must stand unturned at the world's origin.
SwingBatting AddSwingBatting(engine::SceneObject& parent);

}  // namespace content
