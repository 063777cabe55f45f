#pragma once

#include "content/theme/palette.h"
#include "engine/graphics/canvas_item.h"

/// The ways in which the interface sets text. All are centred, and shrink to fit.
namespace content::Text {

/// Heavy lettering with a drop shadow: headings, buttons and figures.
constexpr engine::TextStyle Heading(float size, engine::Colour colour = Palette::kText) {
  return {.size = size,
          .colour = colour,
          .weight = engine::TextStyle::Weight::Black,
          .shadowDrop = size / 16,
          .shadow = Palette::kNavyDeep.WithAlpha(0.4f)};
}

/// A heading that can be read on any picture.
constexpr engine::TextStyle Outlined(float size, engine::Colour colour = Palette::kText) {
  engine::TextStyle style = Heading(size, colour);
  style.outlineWidth = size / 12;
  style.outline = Palette::kNavy;
  return style;
}

/// Sentences.
constexpr engine::TextStyle Body(float size = 40, engine::Colour colour = Palette::kText) {
  return {.size = size, .colour = colour};
}

/// The small, quiet name of a figure or a section.
constexpr engine::TextStyle Caption(float size = 28) { return Body(size, Palette::kMutedText); }

constexpr engine::TextStyle Left(engine::TextStyle style) {
  style.horizontal = engine::TextStyle::Align::Start;
  return style;
}

constexpr engine::TextStyle Right(engine::TextStyle style) {
  style.horizontal = engine::TextStyle::Align::End;
  return style;
}

constexpr engine::TextStyle Wrapped(engine::TextStyle style) {
  style.wraps = true;
  return style;
}

}  // namespace content::Text
