#pragma once

#include <glm/vec2.hpp>

#include "engine/graphics/image.h"
#include "platform/gl/gl_object.h"

namespace platform {

/// A texture to draw into. Its first row is the top of the picture, as in an engine::Image.
class RenderTarget {
 public:
  explicit RenderTarget(glm::ivec2 size);
  /// Draws over what `texture`, of that size, already holds.
  RenderTarget(GlTexture texture, glm::ivec2 size);

  glm::ivec2 Size() const { return size_; }
  /// Directs drawing to the whole of it.
  void Bind() const;
  engine::Image Read() const;
  void CopyToWindow() const;
  /// Ends its use as a target.
  GlTexture TakeTexture() && { return std::move(texture_); }

 private:
  friend class SceneTarget;

  glm::ivec2 size_;
  GlTexture texture_;
  GlFramebuffer framebuffer_;
};

/// Colour and depth with four samples to a pixel.
class SceneTarget {
 public:
  explicit SceneTarget(glm::ivec2 size);

  void Bind() const;
  /// Averages the samples into a target of the same size, and forgets them.
  void ResolveInto(const RenderTarget& target) const;

 private:
  glm::ivec2 size_;
  GlRenderbuffer colour_;
  GlRenderbuffer depth_;
  GlFramebuffer framebuffer_;
};

}  // namespace platform
