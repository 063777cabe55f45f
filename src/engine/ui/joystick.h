#pragma once

#include "engine/ui/pointer_area.h"
#include "engine/ui/ui_rect.h"

namespace engine {

/// An on-screen stick. Its own rectangle is where a thumb may land; its press and release are the
/// area's `onPress` and `onRelease`.
class Joystick : public PointerArea {
 public:
  /// The rectangle whose half size is a full deflection. Its pivot is its middle.
  Ref<UiRect> pad;
  /// The knob: a child of the pad, anchored to its middle.
  Ref<UiRect> handle;
  /// A direction no longer than this counts as zero.
  float deadZone = 0;
  /// How far the handle travels at a full deflection, in half pads.
  float handleRange = 1;

  /// x to the right and y up, no longer than 1; zero at rest.
  Vec2 Direction() const { return direction_; }

 protected:
  /// The direction that a pointer at this window pixel would give, with the pad as it is now.
  Vec2 DirectionAt(Vec2 pixel) const;
  void Deflect(Vec2 direction);

  void OnPress(Vec2 pixel) override { OnDrag(pixel); }
  void OnDrag(Vec2 pixel) override { Deflect(DirectionAt(pixel)); }
  void OnRelease(bool /*tapped*/) override { Deflect({}); }

 private:
  Vec2 direction_;
};

/// A stick whose pad stays where it is.
class FixedJoystick final : public Joystick {
 public:
  /// The arrow keys press, push and release it as a thumb would, unless a thumb has it.
  bool followsArrowKeys = false;

 private:
  void OnFrame() override;
  void OnRelease(bool tapped) override;

  bool heldByKeys_ = false;
};

/// A stick whose pad shows only while it is held, centred on the place where the thumb landed.
class FloatingJoystick : public Joystick {
 protected:
  /// Places the pad for a press at a window pixel.
  virtual void PlacePad(Vec2 pixel);

  void OnFirstFrame() override;
  void OnPress(Vec2 pixel) override;
  void OnRelease(bool tapped) override;
};

}  // namespace engine
