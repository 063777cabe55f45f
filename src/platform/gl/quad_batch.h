#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/math/colour.h"
#include "engine/math/rect.h"
#include "platform/gl/draw_surface.h"
#include "platform/gl/gl_object.h"
#include "platform/gl/shader_program.h"

namespace platform {

/// Gathers the quads of a canvas, and draws each run that shares a Setting in one call.
class QuadBatch {
 public:
  /// Lengths are in pixels. The last four members are read only for a rounded quad.
  struct Corner {
    engine::Vec2 position;
    engine::Vec2 uv;
    engine::Colour colour;
    engine::Vec2 fromCentre;
    engine::Vec2 halfSize;
    /// The corners' radius, the border's width, and the width over which the edge fades.
    engine::Vec3 edge;
    engine::Colour border;
  };

  struct Setting {
    /// With premultiplied alpha; 0 for none.
    GLuint texture = 0;
    bool rounded = false;
    std::optional<engine::Rect> clip;

    bool operator==(const Setting&) const = default;
  };

  explicit QuadBatch(const std::filesystem::path& shaderFolder);

  void Begin(const DrawSurface& surface);
  /// The corners are top left, top right, bottom left, bottom right.
  void Add(const Setting& setting, const std::array<Corner, 4>& corners);
  void Flush();

 private:
  ShaderProgram rounded_;
  ShaderProgram textured_;
  ShaderProgram roundedAndTextured_;
  GlVertexArray layout_;
  GlBuffer buffer_;
  DrawSurface surface_;
  Setting setting_;
  std::vector<Corner> corners_;
};

}  // namespace platform
