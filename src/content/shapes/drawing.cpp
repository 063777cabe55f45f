/*
 * Collects canvas items into a texture, in the order of the calls, so later ones lie on top. The
 * public methods pass through Place, which works out where the item sits, and then fill in its
 * look.
 */
#include "content/shapes/drawing.h"

#include <cmath>

namespace content {

using namespace engine;

void Drawing::Box(Vec2 centre, Vec2 size, const BoxLook& look, float degrees) {
  Place(centre, size, degrees).look = look;
}

void Drawing::Box(Vec2 centre, Vec2 size, Colour colour, float radius, float degrees) {
  Box(centre, size, BoxLook{colour, colour, radius}, degrees);
}

void Drawing::Stroke(Vec2 from, Vec2 to, float width, Colour colour) {
  const Vec2 along = to - from;
  // Half a width is added beyond each point to make room for the round ends. From (0, 0) to (30,
  // 40) at width 10, the box is 60 x 10, centred on (15, 20).
  Box((from + to) / 2.0f, {glm::length(along) + width, width}, colour, width,
      glm::degrees(std::atan2(along.y, along.x)));
}

void Drawing::Text(Vec2 centre, Vec2 size, std::string text, const TextStyle& style,
                   float degrees) {
  Place(centre, size, degrees).look = TextLook{std::move(text), style};
}

void Drawing::Sprite(Vec2 centre, Vec2 size, std::string name) {
  Place(centre, size, 0).look = SpriteLook{std::move(name)};
}

// Moves the texture out, so it is called on an expiring Drawing, which must not be drawn on
// afterwards.
std::shared_ptr<const Texture> Drawing::Finish() && {
  texture_.drawing.shrink_to_fit();
  return std::make_shared<const Texture>(std::move(texture_));
}

CanvasItem& Drawing::Place(Vec2 centre, Vec2 size, float degrees) {
  const Vec2 right{std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
  const Vec2 down{-right.y, right.x};
  // The item's origin is its top left corner, so that corner is found from the centre along the
  // turned axes. A 40 x 20 item at (100, 100) starts at (80, 90) unturned and at (110, 80) when
  // turned by 90 degrees.
  const Vec2 corner = centre - (right * size.x + down * size.y) / 2.0f;
  return texture_.drawing.emplace_back(
      CanvasItem{Mat3{Vec3{right, 0}, Vec3{down, 0}, Vec3{corner, 1}}, size});
}

}  // namespace content
