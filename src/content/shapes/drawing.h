#pragma once

#include <memory>
#include <string>

#include "engine/graphics/material.h"

namespace content {

/// A texture described as boxes, texts and sprites, back to front. It costs next to nothing until
/// it is first drawn. Lengths are texels, from the top left; everything is placed by its centre.
class Drawing {
 public:
  Drawing(int width, int height) : texture_{.image = {width, height}, .repeats = false} {}

  /// Turned clockwise by `degrees`.
  void Box(engine::Vec2 centre, engine::Vec2 size, const engine::BoxLook& look, float degrees = 0);
  void Box(engine::Vec2 centre, engine::Vec2 size, engine::Colour colour, float radius = 0,
           float degrees = 0);
  /// A line with round ends.
  void Stroke(engine::Vec2 from, engine::Vec2 to, float width, engine::Colour colour);
  void Text(engine::Vec2 centre, engine::Vec2 size, std::string text,
            const engine::TextStyle& style, float degrees = 0);
  void Sprite(engine::Vec2 centre, engine::Vec2 size, std::string name);

  std::shared_ptr<const engine::Texture> Finish() &&;

 private:
  engine::CanvasItem& Place(engine::Vec2 centre, engine::Vec2 size, float degrees);

  engine::Texture texture_;
};

}  // namespace content
