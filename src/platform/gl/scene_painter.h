#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/graphics/picture.h"
#include "platform/gl/mesh_store.h"
#include "platform/gl/render_target.h"
#include "platform/gl/shader_program.h"
#include "platform/gl/shadow_map.h"
#include "platform/gl/shadow_tiles.h"
#include "platform/gl/texture_store.h"

namespace platform {

/// Draws the scene of a picture: the shadow map, what is opaque, the shadows on the ground, and
/// then what is transparent.
class ScenePainter {
 public:
  ScenePainter(const std::filesystem::path& shaderFolder, CanvasPainter& canvasPainter);

  /// Replaces what the target holds. The picture must have a view.
  void Paint(const engine::Picture& picture, const SceneTarget& target);

  void ForgetTextures() { textures_.Clear(); }

 private:
  /// An item that shows in the picture, itself or by its shadow.
  struct Job {
    const engine::SceneItem* item = nullptr;
    Bounds bounds;
    bool inView = false;
    bool castsShadow = false;
    const GpuMesh* mesh = nullptr;
    GLuint texture = 0;
    /// Takes every point to a depth of 0, which nothing shades, unless the item has a tile.
    engine::Mat4 worldToShadow{0};
  };

  std::vector<Job> Select(const engine::Picture& picture, const Frustum& frustum);
  std::vector<ShadowTile> CastShadows(const engine::Picture& picture, std::vector<Job>& jobs);
  void SetCommonUniforms(const engine::Picture& picture, const engine::Mat4& worldToClip) const;
  void PaintSurface(const Job& job) const;
  void PaintGroundShadows(const std::vector<ShadowTile>& tiles) const;

  /// Plain, textured, polished, and both.
  std::array<ShaderProgram, 4> surfaces_;
  ShaderProgram shadowCaster_;
  ShaderProgram groundShadow_;
  GlVertexArray noAttributes_;
  MeshStore meshes_;
  TextureStore textures_;
  std::optional<ShadowMap> shadowMap_;
};

}  // namespace platform
