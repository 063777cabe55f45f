#pragma once

#include <vector>

#include "engine/graphics/canvas_item.h"

namespace engine {

/// All that one frame shows, as plain data: the engine collects it and a renderer draws it.
struct Picture {
  /// The window, in pixels.
  Vec2 size;
  /// Back to front, over the scene.
  std::vector<CanvasItem> canvas;
};

}  // namespace engine
