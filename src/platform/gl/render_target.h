#pragma once

#include <glm/vec2.hpp>

#include "engine/graphics/image.h"
#include "platform/gl/draw_surface.h"
#include "platform/gl/gl_object.h"

namespace platform {

/// A texture to draw into.
class RenderTarget {
 public:
  /// A stand-in for a window: opaque, and with its bottom row first.
  explicit RenderTarget(glm::ivec2 size);
  /// Draws over what `texture`, of that size and with its top row first, already holds.
  RenderTarget(GlTexture texture, glm::ivec2 size, bool topRowFirst = true);

  const DrawSurface& Surface() const { return surface_; }
  engine::Image Read() const;
  void CopyInto(const DrawSurface& surface) const;
  /// Ends its use as a target.
  GlTexture TakeTexture() && { return std::move(texture_); }

 private:
  GlTexture texture_;
  GlFramebuffer framebuffer_;
  DrawSurface surface_;
};

/// Colour and depth with four samples to a pixel, and the bottom row first.
class SceneTarget {
 public:
  explicit SceneTarget(glm::ivec2 size);

  const DrawSurface& Surface() const { return surface_; }
  /// Averages the samples into a surface of the same size, and forgets them. Returns false, having
  /// done nothing, if the surface is a window with a format of another kind.
  bool ResolveInto(const DrawSurface& surface) const;

 private:
  GlRenderbuffer colour_;
  GlRenderbuffer depth_;
  GlFramebuffer framebuffer_;
  DrawSurface surface_;
};

}  // namespace platform
