#pragma once

#include <array>
#include <filesystem>
#include <vector>

#include "engine/graphics/canvas_item.h"
#include "platform/gl/draw_surface.h"
#include "platform/gl/glyph_atlas.h"
#include "platform/gl/quad_batch.h"
#include "platform/gl/sprite_cache.h"
#include "platform/gl/text_layout.h"
#include "platform/gl/upload_cache.h"

namespace platform {

/// Draws boxes, sprites, texts and video frames.
class CanvasPainter {
 public:
  explicit CanvasPainter(const std::filesystem::path& assetFolder);

  /// Back to front, over what the surface holds.
  void Paint(const std::vector<engine::CanvasItem>& items, const DrawSurface& surface);

  /// Once after each picture, to let the caches age.
  void EndPicture();
  void ForgetSprites() { sprites_.Clear(); }

 private:
  /// One of the copies of which a text is built up: shadow, outline or face.
  struct TextLayer {
    /// The letters' own colours without one.
    std::optional<engine::Colour> colour;
    float outline = 0;
    float drop = 0;
  };

  void Paint(const engine::CanvasItem& item, const engine::BoxLook& box);
  void Paint(const engine::CanvasItem& item, const engine::SpriteLook& sprite);
  void Paint(const engine::CanvasItem& item, const engine::TextLook& text);
  void Paint(const engine::CanvasItem& item, const engine::VideoLook& video);
  void Prepare(const engine::CanvasItem& item, const engine::SpriteLook& sprite);
  void PaintRounded(const engine::CanvasItem& item, const engine::BoxLook& box, GLuint texture);
  void PaintLayer(const engine::CanvasItem& item, const TextLayout& layout, Typeface& typeface,
                  const TextLayer& layer);

  QuadBatch batch_;
  /// By weight.
  std::array<Typeface, 3> typefaces_;
  GlyphAtlas glyphs_;
  SpriteCache sprites_;
  UploadCache<engine::Image, GlTexture> videoFrames_;
};

}  // namespace platform
