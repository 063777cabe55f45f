#pragma once

#include "engine/graphics/material.h"
#include "platform/gl/canvas_painter.h"
#include "platform/gl/upload_cache.h"

namespace platform {

/// The textures of materials: mipmapped, with premultiplied alpha.
class TextureStore {
 public:
  /// `painter` makes those that are sprites or drawings, and must outlive the store.
  explicit TextureStore(CanvasPainter& painter);

  /// Making a texture disturbs the bound target, so ask before starting to draw.
  GLuint Ready(const std::shared_ptr<const engine::Texture>& texture);

  void EndPicture() { textures_.Sweep(); }
  void Clear() { textures_.Clear(); }

 private:
  GlTexture Make(const engine::Texture& source);

  CanvasPainter& painter_;
  GLint minifyingFilter_;
  float anisotropy_;
  UploadCache<engine::Texture, GlTexture> textures_;
};

}  // namespace platform
