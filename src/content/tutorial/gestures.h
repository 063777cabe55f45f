#pragma once

#include <string>

#include "engine/ui/ui_rect.h"

namespace content {

/// A pointing hand on a canvas.
struct PointingHand {
  /// Of no size, at the fingertip. Its object has a CanvasGroup.
  engine::UiRect& tip;
  /// A ring round the fingertip, under the hand, with a CanvasGroup of its own.
  engine::SceneObject& ripple;
};

/// Placed from `anchor` of its parent.
PointingHand AddPointingHand(engine::SceneObject& parent, std::string name, engine::Vec2 anchor);

/// The path of a swipe, with chevrons that point along it. `from` is measured from the middle of
/// `parent`.
void AddSwipeLane(engine::SceneObject& parent, engine::Vec2 from, engine::Vec2 drag);

}  // namespace content
