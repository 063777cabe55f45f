#pragma once

#include <functional>
#include <map>
#include <tuple>

#include "engine/math/rect.h"
#include "platform/gl/gl_object.h"
#include "platform/gl/typeface.h"

namespace platform {

/// The glyphs in use, in one texture of fixed size that starts afresh whenever it is full.
class GlyphAtlas {
 public:
  struct Glyph {
    /// In pixels from the pen; empty for a glyph without ink.
    engine::Rect area;
    engine::Rect uv;
  };

  /// `beforeEmptying` must draw whatever still refers to the glyphs handed out so far.
  explicit GlyphAtlas(std::function<void()> beforeEmptying);

  /// The pixels to the em at which to ask for text that is seen at `pixels`. Large sizes go in
  /// steps, so that a text that swells passes through only a few of them.
  static int RasterSize(float pixels);

  Glyph Find(Typeface& typeface, char32_t letter, int pixels, int outline);

  /// White, with premultiplied alpha.
  GLuint Texture() const { return texture_; }

 private:
  Glyph Add(const GlyphBitmap& bitmap);

  std::function<void()> beforeEmptying_;
  GlTexture texture_;
  std::map<std::tuple<const Typeface*, char32_t, int, int>, Glyph> glyphs_;
  glm::ivec2 next_;
  int shelfHeight_ = 0;
};

}  // namespace platform
