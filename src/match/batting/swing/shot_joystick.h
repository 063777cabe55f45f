#pragma once

#include "engine/ui/joystick.h"

namespace Corvane::P2 {

/// The joystick that plays the shot. Where the thumb lands, seen from the pad's rest place, picks
/// the shot: the pad is laid out with the thumb on its left edge for a pull, on its right edge for
/// a cut and on its top edge for a drive, so the direction at the press is (-1, 0), (1, 0) or
/// (0, 1) and the swipe runs across the whole pad.
///
/// The pad is the object's first child. Its own second child is the swipe reference, which the bat
/// moves.
class ShotJoystick final : public engine::FloatingJoystick {
 public:
  /// The pad's anchored position at rest, recorded before the first frame.
  engine::Vec2 defaultAnchorPos;

  /// Degrees clockwise from straight up, in [0, 360), of a window pixel as seen from the pad's
  /// middle in units of its present half size; 0 inside the dead zone.
  float GetAngle(engine::Vec2 screenPosition) const;

  /// Puts the pad and the handle to rest. The direction keeps its value and no release is reported.
  void SimulateOnPointerUp();

 private:
  void OnFirstFrame() override;
  void OnDestroy() override;
  void PlacePad(engine::Vec2 pixel) override;
  void OnRelease(bool tapped) override;
};

}  // namespace Corvane::P2
