#pragma once

#include "engine/tween/tweens.h"
#include "engine/ui/ui_element.h"
#include "engine/ui/ui_rect.h"

namespace engine {

/// Whether a move steps in whole canvas units.
enum class Snap { Off, WholeUnits };

Tween TweenAlpha(CanvasGroup& group, float to, float seconds);
Tween TweenAnchoredPosition(UiRect& rect, Vec2 to, float seconds, Snap snap = Snap::Off);
/// These two leave the other coordinate alone.
Tween TweenAnchoredX(UiRect& rect, float to, float seconds, Snap snap = Snap::Off);
Tween TweenAnchoredY(UiRect& rect, float to, float seconds, Snap snap = Snap::Off);

}  // namespace engine
