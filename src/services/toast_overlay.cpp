/*
 * Takes at most one waiting toast a frame and drives the bubble's fade and visibility from a
 * single countdown.
 */
#include "services/toast_overlay.h"

#include <algorithm>
#include <utility>

#include "engine/device/toast.h"
#include "engine/scene/world.h"

using namespace engine;

namespace {

constexpr float kShownSeconds = 3;
constexpr float kFadeSeconds = 0.2f;

}  // namespace

void ToastOverlay::OnFrame() {
  if (auto next = Device<Toast>().TakeNext()) {
    message->text = std::move(*next);
    secondsLeft_ = kShownSeconds;
  }
  // The bubble was already hidden in the frame that brought the countdown to 0.
  if (secondsLeft_ <= 0) return;

  secondsLeft_ -= kFrameSeconds;
  const float fadingIn = bubble->alpha + kFrameSeconds / kFadeSeconds;
  // The smaller value wins: alpha climbs over 0.2 seconds and at the end follows the time left, so
  // 0.1 seconds before the end it is 0.5. A toast that arrives during the fade climbs from the
  // present alpha.
  bubble->alpha = Clamp01(std::min(fadingIn, secondsLeft_ / kFadeSeconds));
  bubble->Object().SetShown(secondsLeft_ > 0);
}
