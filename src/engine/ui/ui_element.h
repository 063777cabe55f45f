#pragma once

#include <optional>

#include "engine/math/colour.h"
#include "engine/math/rect.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// One object on a canvas as it stands at this moment, with all that it inherits from those above.
struct UiNode {
  SceneObject* object = nullptr;
  /// From the object's own units (origin at its pivot, y up) to canvas points.
  Mat3 toCanvas;
  /// In its own units.
  Rect local;
  /// The upright box around it in window pixels, which is where it takes pointers.
  Rect bounds;
  Colour tint;
  /// Window pixels.
  std::optional<Rect> clip;
  int sortingOrder = 0;
};

/// A component that changes how its object and everything under it appear on the canvas.
class UiElement : public Component {
 public:
  /// Called while it runs, after the object has been laid out.
  virtual void Affect(UiNode& node) const = 0;
};

/// Fades its object and everything under it. It changes only the look: a faded control still works.
class CanvasGroup final : public UiElement {
 public:
  float alpha = 1;

  void Affect(UiNode& node) const override { node.tint.a *= Clamp01(alpha); }
};

/// Nothing in or under its object shows, or takes a pointer, outside the object's rectangle.
class UiClip final : public UiElement {
 public:
  void Affect(UiNode& node) const override {
    node.clip = node.clip ? node.clip->Intersection(node.bounds) : node.bounds;
  }
};

}  // namespace engine
