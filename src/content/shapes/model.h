/*
 * Hangs a mesh on a new child object with its own renderer and material; the mesh itself is
 * shared, not copied, and the child is returned for further changes.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace content {

/// Adds a child that shows `mesh`.
inline engine::SceneObject& AddModel(engine::SceneObject& parent, std::string name,
                                     std::shared_ptr<const engine::Mesh> mesh,
                                     engine::Material material = {}, engine::Vec3 position = {}) {
  engine::SceneObject& model = parent.AddChild(std::move(name), position);
  auto& renderer = model.Add<engine::MeshRenderer>();
  renderer.mesh = std::move(mesh);
  renderer.material = std::move(material);
  return model;
}

}  // namespace content
