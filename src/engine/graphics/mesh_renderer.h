#pragma once

#include <memory>
#include <vector>

#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/scene/component.h"

namespace engine {

/// Shows a mesh where its object is or, with bones, bent to where they are.
class MeshRenderer final : public Component {
 public:
  std::shared_ptr<const Mesh> mesh;
  /// Optional: the same thing in fewer triangles, for when it is small in the picture.
  std::shared_ptr<const Mesh> distantMesh;
  /// This renderer's own copy.
  Material material;
  bool visible = true;

  /// What the vertices' bone numbers stand for; empty for a rigid mesh.
  std::vector<Ref<SceneObject>> bones;
  /// For each bone, from the mesh's frame to the bone's own in the pose that the mesh was built in.
  std::vector<Mat4> inverseBindMatrices;

 private:
  void BeforeEnable() override;
  void AfterDisable() override;
};

}  // namespace engine
