#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/graphics/canvas_item.h"
#include "engine/graphics/lighting.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/view.h"

namespace engine {

/// One thing to draw in the scene.
struct SceneItem {
  std::shared_ptr<const Mesh> mesh;
  /// If there is one, it stands in for `mesh` where that is small in the picture.
  std::shared_ptr<const Mesh> distantMesh;
  Material material;
  /// Places a rigid mesh.
  Mat4 toWorld;
  /// Places a skinned mesh instead: for each bone, from the mesh's frame to the world.
  std::vector<Mat4> skin;
};

/// All that one frame shows, as plain data: the engine collects it and a renderer draws it.
struct Picture {
  /// The window, in pixels.
  Vec2 size;
  /// Back to front, over the scene.
  std::vector<CanvasItem> canvas;
  /// Without a view the canvas lies on a plain ground.
  std::optional<View> view;
  Lighting lighting;
  std::vector<SceneItem> scene;
};

}  // namespace engine
