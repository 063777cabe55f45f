#pragma once

#include "engine/graphics/picture.h"

namespace engine {

/// Fills in the view, the light and the scene of `picture` from the current world, replacing what
/// it held of them. Without a camera it has no view and no scene.
void CollectScene(Picture& picture);

}  // namespace engine
