#pragma once

#include <string>

#include "engine/ui/ui_element.h"

namespace engine {

/// Places within a rectangle, from (0, 0) at its bottom left to (1, 1) at its top right.
namespace Anchor {
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTop{0.5f, 1};
inline constexpr Vec2 kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f};
inline constexpr Vec2 kCentre{0.5f, 0.5f};
inline constexpr Vec2 kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottom{0.5f, 0};
inline constexpr Vec2 kBottomRight{1, 0};
}  // namespace Anchor

/// Where an object lies in its parent's rectangle, in canvas units with y up. The object's local
/// scale and its turn about z (anticlockwise) apply about the pivot; its position is not used. An
/// object without a UiRect shares its parent's rectangle.
class UiRect final : public Component {
 public:
  /// Equal anchors pin the rectangle to a place in its parent; anchors apart stretch it.
  Vec2 anchorMin = Anchor::kCentre;
  Vec2 anchorMax = Anchor::kCentre;
  Vec2 pivot = Anchor::kCentre;
  /// From the anchor to the pivot.
  Vec2 anchoredPosition;
  /// Added to the span between the anchors, so it is the whole size of a pinned rectangle.
  Vec2 size;

  /// With the stretch included, and before any scaling.
  Vec2 ResolvedSize() const;

  /// The pivot as a canvas point, which lets rectangles of different parents be compared.
  Vec2 CanvasPosition() const;
  void SetCanvasPosition(Vec2 point) { anchoredPosition = AnchoredPositionAt(point); }
  /// The anchored position that would put the pivot on a canvas point.
  Vec2 AnchoredPositionAt(Vec2 point) const;

  /// Turns the parent's node into this object's.
  void Place(UiNode& node) const;
};

/// A new child pinned to `anchor` of its parent by its own middle.
UiRect& AddRect(SceneObject& parent, std::string name, Vec2 position, Vec2 size,
                Vec2 anchor = Anchor::kCentre);

/// A new child that fills its parent but for `inset` on every side.
UiRect& AddStretchedRect(SceneObject& parent, std::string name, Vec2 inset = {});

}  // namespace engine
