#pragma once

#include <deque>
#include <vector>

#include "engine/graphics/picture.h"
#include "platform/gl/bounds.h"
#include "platform/gl/gl_object.h"
#include "platform/gl/upload_cache.h"

namespace platform {

/// Triangles on the GPU.
class GpuMesh {
 public:
  GpuMesh();

  /// Bent by `skin`, unless that is empty.
  void Fill(const engine::Mesh& mesh, const std::vector<engine::Mat4>& skin);
  void Draw() const;

 private:
  GlVertexArray layout_;
  GlBuffer vertices_;
  GlBuffer indices_;
  GLsizei indexCount_ = 0;
};

/// Gets the meshes of a scene ready to draw. Skinning is done here and not in a shader: once for
/// both the picture and the shadow map, and several times faster where there is no GPU.
class MeshStore {
 public:
  /// In the world, as the item is placed or posed.
  Bounds BoundsOf(const engine::SceneItem& item);

  /// Valid until the picture ends.
  const GpuMesh& Ready(const std::shared_ptr<const engine::Mesh>& mesh,
                       const std::vector<engine::Mat4>& skin);

  void EndPicture();

 private:
  /// For each bone, round the vertices that it moves; a rigid mesh has all on bone 0.
  UploadCache<engine::Mesh, std::vector<Bounds>> bounds_;
  UploadCache<engine::Mesh, GpuMesh> rigid_;
  std::deque<GpuMesh> posed_;
  std::size_t posedInUse_ = 0;
};

}  // namespace platform
