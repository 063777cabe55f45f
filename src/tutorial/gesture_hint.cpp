/*
 * Animates the tutorial's hand as a function of time: OnFrame advances a clock, and Pose works out
 * position, scale and fading from it alone, with no state kept between frames. KeepToSide, which
 * is independent of it, moves a rectangle's anchors with the canvas width.
 */
#include "tutorial/gesture_hint.h"

#include <cmath>

#include "engine/time/game_time.h"
#include "engine/ui/canvas.h"

namespace Corvane {
namespace {

using namespace engine;

// The parts of one gesture, in seconds.
constexpr float kApproach = 0.25f;
constexpr float kDwell = 0.15f;
constexpr float kDrag = 0.65f;
constexpr float kLift = 0.3f;
constexpr float kRipple = 0.5f;

constexpr float kLiftedScale = 1.2f;
constexpr Vec2 kLiftedOffset{16, -24};

/// 0 before `start`, and 1 once `seconds` more have passed.
float Phase(float now, float start, float seconds) {
  return glm::smoothstep(start, start + seconds, now);
}

}  // namespace

void GestureHint::OnEnable() {
  seconds_ = 0;
  hand->Object().Show();
  Pose();
}

void GestureHint::OnFrame() {
  seconds_ += kFrameSeconds;
  Pose();
}

void GestureHint::OnDisable() {
  // With a shared hand, the old hint must be disabled before the next is enabled, or this would
  // hide the hand that the next one has just shown.
  if (hand) hand->Object().Hide();
}

void GestureHint::Pose() const {
  const bool isTap = drag == Vec2{};
  // One dwell comes before the drag and one after it. A tap is released at 0.55 seconds and
  // repeats after 0.85; a drag is released at 1.2 and repeats after 1.5.
  const float release = kApproach + 2 * kDwell + (isTap ? 0 : kDrag);
  const float now = std::fmod(seconds_, release + kLift);
  // 1 in the air and 0 while pressed. It is 1 at both ends of the cycle, so a repeated tap does
  // not jump.
  const float lifted = 1 - Phase(now, 0, kApproach) + Phase(now, release, kLift);

  hand->anchoredPosition =
      from + drag * Phase(now, kApproach + kDwell, kDrag) + kLiftedOffset * lifted;
  hand->Object().SetLocalScale(Vec3{Lerp(1, kLiftedScale, lifted)});
  // A dragging hand fades on its way back, which is no part of the gesture.
  hand->Object().Get<CanvasGroup>()->alpha = isTap ? 1 : 1 - lifted;

  // Halfway, 0.25 seconds after the press, spread is 0.5, the scale 0.65 and the alpha 0.75.
  const float spread = Clamp01((now - kApproach) / kRipple);
  ripple->SetLocalScale(Vec3{Lerp(0.3f, 1, spread)});
  ripple->Get<CanvasGroup>()->alpha = now < kApproach ? 0 : 1 - spread * spread;
}

void KeepToSide::OnAfterFrame() {
  UiRect& rect = *Object().Get<UiRect>();
  // The share of the width beyond the reference. At twice the reference it is 0.5, so the anchor
  // sits at 0.25 or 0.75, half a reference width from the nearer side.
  const float spare = 1 - Canvas::kReferenceSize.x / Canvas::Size().x;
  rect.anchorMin.x = rect.anchorMax.x = 0.5f + std::copysign(spare / 2, rect.anchoredPosition.x);
}

}  // namespace Corvane
