#pragma once

#include <functional>
#include <vector>

#include "engine/graphics/canvas_item.h"

namespace platform {

struct PlacedLetter {
  char32_t letter = 0;
  engine::Colour colour;
  /// On the baseline, from the top left of the rectangle.
  engine::Vec2 pen;
};

struct TextLayout {
  /// The height of an em: the style's, or less where the text had to shrink.
  float size = 0;
  /// Without blanks, line breaks and tags.
  std::vector<PlacedLetter> letters;
};

/// Ems that the pen moves past a letter, given the next one (0 at the end of a line).
using AdvanceOf = std::function<float(char32_t letter, char32_t next)>;

/// Sets a text in a rectangle of that size, in the same units as its style.
TextLayout LayOut(const engine::TextLook& look, engine::Vec2 rectangle, const AdvanceOf& advanceOf);

}  // namespace platform
