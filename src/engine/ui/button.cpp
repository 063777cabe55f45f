/*
 * Turns presses and lifts into clicks, and shows the button's state by tinting or shrinking its
 * node.
 */
#include "engine/ui/button.h"

namespace engine {

void Button::Affect(UiNode& node) const {
  if (transition == Transition::None) return;
  if (!interactable) {
    node.tint = node.tint * disabledTint;
  } else if (IsHeld()) {
    node.tint = node.tint * pressedTint;
    // The shift keeps the centre still: at a scale of 0.95, a centre at x 100 lands on 95 + 5 =
    // 100.
    const Vec2 towardCentre = node.local.Centre() * (1 - pressedScale);
    node.toCanvas *=
        Mat3{Vec3{pressedScale, 0, 0}, Vec3{0, pressedScale, 0}, Vec3{towardCentre, 1}};
  }
}

void Button::OnClick() {
  if (onClick) onClick();
}

void Button::OnPress(Vec2 /*pixel*/) {
  if (clicksOnPress && ClaimClick()) OnClick();
}

void Button::OnRelease(bool tapped) {
  // ClaimClick comes last because asking uses up the frame's only click.
  if (tapped && interactable && !clicksOnPress && ClaimClick()) OnClick();
}

void Toggle::SetOn(bool on) {
  on_ = on;
  if (shownWhenOn) shownWhenOn->SetShown(on);
  if (shownWhenOff) shownWhenOff->SetShown(!on);
}

void Toggle::OnClick() {
  SetOn(!on_);
  if (onToggle) onToggle(on_);
}

}  // namespace engine
