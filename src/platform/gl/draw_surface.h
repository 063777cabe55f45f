#pragma once

#include <GLES3/gl3.h>

#include <glm/vec2.hpp>

namespace platform {

/// Somewhere to draw, which it does not own.
struct DrawSurface {
  /// Directs drawing to the whole of it.
  void Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
  }

  /// 0 is the window's.
  GLuint framebuffer = 0;
  glm::ivec2 size{};
  /// As in an engine::Image. A window counts its rows from the bottom.
  bool topRowFirst = false;
};

}  // namespace platform
