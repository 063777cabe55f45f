/*
 * Places the locked message over the tapped icon and starts its sequence and its rise together.
 * The sequence is built once and restarted, while the rise is made anew each time because its
 * target depends on the icon.
 */
#include "screens/menu/career_map_anims_ui.h"

#include "core/corvane_config.h"
#include "screens/menu/passing_message.h"

namespace Corvane::P2 {

using namespace engine;

namespace {

constexpr float kLeavesAt = 1.1f;
constexpr float kRise = 70;
constexpr float kRiseSeconds = 1.5f;

}  // namespace

void CareerMapAnimsUi::PlayLockedAnimation(Vec2 startPos) {
  const Vec2 aboveIcon = startPos + CorvaneConfig::MAP_UNLOCKED_TEXT_POS_ADJUSTMENT;
  // The icon's position is relative to the scrolled rectangle, so the scroll is added: an icon at
  // x 900 with the rectangle at -800 gives 100, before the adjustment.
  lockedMsg->anchoredPosition = aboveIcon + Object().Get<UiRect>()->anchoredPosition;
  lockedMsgRt->alpha = 0;
  lockedMsg->Object().Show();

  if (!lockedMsgSequence) SetupTween();
  lockedMsgSequence.Restart();
  // Two rises at once would pull the same message to different heights.
  t.Kill();
  t = TweenAnchoredY(*lockedMsg, aboveIcon.y + kRise, kRiseSeconds, Snap::WholeUnits)
          .WithEase(Ease::OutExpo);
}

void CareerMapAnimsUi::SetupTween() {
  lockedMsgSequence = PassingMessage(lockedMsg->Object(), *lockedMsgRt, kLeavesAt);
}

}  // namespace Corvane::P2
