/*
 * Turns a thumb's position, or the arrow keys, into a direction and moves the handle to match.
 * Keys go through the same Press and Release as a pointer, so listeners cannot tell them apart.
 */
#include "engine/ui/joystick.h"

#include "engine/scene/world.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

Vec2 ArrowKeysDirection() {
  const Input& input = World::Current().input;
  const Vec2 push{input.IsKeyHeld("Right") - input.IsKeyHeld("Left"),
                  input.IsKeyHeld("Up") - input.IsKeyHeld("Down")};
  // Opposite keys cancel out, and normalizing zero would divide by zero. Up and Right together
  // give about (0.71, 0.71).
  return push == Vec2{} ? push : glm::normalize(push);
}

}  // namespace

Vec2 Joystick::DirectionAt(Vec2 pixel) const {
  const Vec2 offset = Canvas::FromWindow(pixel) - pad->CanvasPosition();
  const Vec2 direction = offset / (pad->ResolvedSize() / 2.0f);
  const float length = glm::length(direction);
  if (length <= deadZone) return {};
  // On a pad 200 units wide, a pointer 50 to the right gives 0.5; one 150 to the right gives 1.5,
  // cut to 1.
  return length > 1 ? direction / length : direction;
}

void Joystick::Deflect(Vec2 direction) {
  direction_ = direction;
  handle->anchoredPosition = direction * pad->ResolvedSize() / 2.0f * handleRange;
}

void FixedJoystick::OnFrame() {
  if (!followsArrowKeys || !interactable || (IsHeld() && !heldByKeys_)) return;
  const Vec2 direction = ArrowKeysDirection();
  if (direction == Vec2{}) {
    // Does nothing if the stick is not held, so it may run on every idle frame.
    Release(false);
  } else if (heldByKeys_) {
    if (direction != Direction()) Deflect(direction);
  } else {
    // Set before Press, whose callbacks may already cause a release that clears it.
    heldByKeys_ = true;
    Press(Canvas::ToWindow(pad->CanvasPosition() + direction * pad->ResolvedSize() / 2.0f));
  }
}

void FixedJoystick::OnRelease(bool tapped) {
  heldByKeys_ = false;
  Joystick::OnRelease(tapped);
}

void FloatingJoystick::PlacePad(Vec2 pixel) { pad->SetCanvasPosition(Canvas::FromWindow(pixel)); }

void FloatingJoystick::OnFirstFrame() { pad->Object().Hide(); }

void FloatingJoystick::OnPress(Vec2 pixel) {
  // The pad moves first because the base class measures the direction from it.
  PlacePad(pixel);
  pad->Object().Show();
  Joystick::OnPress(pixel);
}

void FloatingJoystick::OnRelease(bool tapped) {
  pad->Object().Hide();
  Joystick::OnRelease(tapped);
}

}  // namespace engine
