#pragma once

#include "engine/ui/ui_element.h"

namespace engine {

struct Picture;

/// The root of an interface, which fills the window. Objects under it are drawn parent first, then
/// child by child, so the last is on top.
///
/// Lengths are in canvas units. A canvas is never smaller than kReferenceSize, and grows along one
/// axis to match the window: 1920 x 1440 at 4:3, 2520 x 1080 at 21:9. A canvas point is measured
/// from the middle of the window with y up.
class Canvas final : public UiElement {
 public:
  static constexpr Vec2 kReferenceSize{1920, 1080};

  /// Higher is on top; among equals, the canvas that started later.
  int sortingOrder = 0;
  /// A canvas inside another is sorted by its own order only if this is set.
  bool overridesSorting = false;

  /// Window pixels to a canvas unit.
  static float ScaleFactor();
  static Vec2 Size();
  /// Between window pixels from the top left and canvas points.
  static Vec2 FromWindow(Vec2 pixel);
  static Vec2 ToWindow(Vec2 point);

  bool IsRoot() const;
  void Affect(UiNode& node) const override;

 private:
  void BeforeEnable() override;
  void AfterDisable() override;
};

/// Adds what the canvases show to `picture.canvas`, leaving out what cannot be seen.
void CollectCanvases(Picture& picture);

}  // namespace engine
