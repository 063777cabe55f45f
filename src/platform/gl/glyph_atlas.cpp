/*
 * Packs rasterised glyphs into one texture, left to right on shelves that are stacked along y.
 * Find answers from the map or lets Add place a new bitmap; when no shelf fits any more, Add has
 * the owner draw what is pending, then forgets all glyphs and starts over. Rectangles from before
 * that moment no longer hold.
 */
#include "platform/gl/glyph_atlas.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr int kSide = 2048;
constexpr float kLargestExactSize = 48;
constexpr float kLargestSize = 400;
constexpr float kStepsPerDoubling = 6;

}  // namespace

GlyphAtlas::GlyphAtlas(std::function<void()> beforeEmptying)
    : beforeEmptying_(std::move(beforeEmptying)), texture_(MakeTexture(GL_R8, kSide, kSide)) {
  // Coverage sits in red alone; reading it in every channel gives white with premultiplied alpha.
  for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
    glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
  }
}

// Above 48 pixels there are six steps to each doubling, rounded up so that glyphs are rather
// shrunk than enlarged: 70 needs 3.27 steps, takes 4 and becomes 76. The limits are 4 and 400.
int GlyphAtlas::RasterSize(float pixels) {
  if (pixels > kLargestExactSize) {
    const float steps = std::ceil(std::log2(pixels / kLargestExactSize) * kStepsPerDoubling);
    pixels = kLargestExactSize * std::exp2(steps / kStepsPerDoubling);
  }
  return static_cast<int>(std::lround(std::clamp(pixels, 4.0f, kLargestSize)));
}

GlyphAtlas::Glyph GlyphAtlas::Find(Typeface& typeface, char32_t letter, int pixels, int outline) {
  const std::tuple key{&typeface, letter, pixels, outline};
  if (const auto known = glyphs_.find(key); known != glyphs_.end()) return known->second;
  const Glyph glyph = Add(typeface.Rasterise(letter, pixels, outline));
  // Stored after Add, which may have cleared the map. Glyphs without ink are stored too, and so
  // not rasterised again.
  return glyphs_[key] = glyph;
}

GlyphAtlas::Glyph GlyphAtlas::Add(const GlyphBitmap& bitmap) {
  // A clear margin keeps the filter from reaching a neighbour.
  const glm::ivec2 size = bitmap.size + 2;
  if (bitmap.coverage.empty() || size.x > kSide || size.y > kSide) return {};
  // The new shelf starts below the tallest glyph of the last one.
  if (next_.x + size.x > kSide) next_ = {0, next_.y + std::exchange(shelfHeight_, 0)};
  if (next_.y + size.y > kSide) {
    // Must come before any upload over the old glyphs.
    beforeEmptying_();
    glyphs_.clear();
    next_ = {};
    shelfHeight_ = 0;
  }
  const glm::ivec2 at = next_;
  next_.x += size.x;
  shelfHeight_ = std::max(shelfHeight_, size.y);

  std::vector<std::uint8_t> padded(static_cast<std::size_t>(size.x) * size.y);
  for (int y = 0; y < bitmap.size.y; ++y) {
    std::copy_n(&bitmap.coverage[y * bitmap.size.x], bitmap.size.x, &padded[(y + 1) * size.x + 1]);
  }
  glBindTexture(GL_TEXTURE_2D, texture_);
  // Rows are tightly packed bytes, while GL by default expects them to start at multiples of four.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, at.x, at.y, size.x, size.y, GL_RED, GL_UNSIGNED_BYTE,
                  padded.data());

  // Runs the edges through the middle of the clear margin: a bitmap 10 wide is padded to 12 and
  // drawn from 0.5 to 11.5. Area and uv are inset alike, so texels keep their scale.
  const auto inset = [size](engine::Vec2 corner, float scale) {
    return engine::Rect{(corner + 0.5f) * scale, (corner + engine::Vec2{size} - 0.5f) * scale};
  };
  return {inset(bitmap.offset - 1, 1), inset(at, 1.0f / kSide)};
}

}  // namespace platform
