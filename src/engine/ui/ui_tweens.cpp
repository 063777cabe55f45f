/*
 * Builds tweens for a group's alpha and a rectangle's anchored position. The position tweens all
 * go through one template, which rounds on request.
 */
#include "engine/ui/ui_tweens.h"

namespace engine {
namespace {

// Both lambdas refer to the field itself, so they must not run once the rectangle is gone. With
// WholeUnits each written value is rounded: 3.4 is stored as 3.
template <class Value>
Tween TweenSnapped(UiRect& rect, Value& value, Value to, float seconds, Snap snap) {
  return TweenValue(
      rect, [&value] { return value; },
      [&value, snap](Value next) { value = snap == Snap::Off ? next : glm::round(next); }, to,
      seconds);
}

}  // namespace

Tween TweenAlpha(CanvasGroup& group, float to, float seconds) {
  return TweenField(group, &CanvasGroup::alpha, to, seconds);
}

Tween TweenAnchoredPosition(UiRect& rect, Vec2 to, float seconds, Snap snap) {
  return TweenSnapped(rect, rect.anchoredPosition, to, seconds, snap);
}

Tween TweenAnchoredX(UiRect& rect, float to, float seconds, Snap snap) {
  return TweenSnapped(rect, rect.anchoredPosition.x, to, seconds, snap);
}

Tween TweenAnchoredY(UiRect& rect, float to, float seconds, Snap snap) {
  return TweenSnapped(rect, rect.anchoredPosition.y, to, seconds, snap);
}

}  // namespace engine
