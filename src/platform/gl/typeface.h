#pragma once

#include <cstdint>
#include <filesystem>
#include <glm/vec2.hpp>
#include <map>
#include <memory>
#include <vector>

namespace platform {

/// How much of each pixel a glyph covers, rows from the top.
struct GlyphBitmap {
  /// From the pen, on the baseline, to the top left pixel.
  glm::ivec2 offset;
  glm::ivec2 size;
  std::vector<std::uint8_t> coverage;
};

/// One weight of a font. Its measures are in ems, so a text keeps its shape at every size.
class Typeface {
 public:
  /// Throws std::runtime_error if the file cannot be used.
  explicit Typeface(const std::filesystem::path& file);
  ~Typeface();

  /// How far the pen moves past `letter` when `next` follows it; `next` is 0 at the end of a line.
  float Advance(char32_t letter, char32_t next);

  /// At `pixels` to the em. With an `outline` it is a band that far to either side of the contour.
  GlyphBitmap Rasterise(char32_t letter, int pixels, int outline);

 private:
  struct Fonts;

  std::unique_ptr<Fonts> fonts_;
  std::map<std::pair<char32_t, char32_t>, float> advances_;
};

}  // namespace platform
