/*
 * Hides a swap of what lies under a panel behind a fade in and a fade out. Init must run first: it
 * finds the panel and builds both tweens once, paused, for later calls to restart. An animated
 * SwapScreens starts the fade in, waits for it, runs the two delegates and starts the fade out;
 * without animation only the delegates run.
 */
#include "core/navigation/screen_transition.h"

#include "core/corvane_config.h"
#include "engine/tween/tweens.h"

using namespace engine;
using namespace CorvaneConfig;

void ScreenTransition::Init() {
  instance = this;
  Object().Hide();
  // This must come before the two Fade calls, which dereference the panel.
  screenTransitionPanel = Object().Get<CanvasGroup>();
  // The panel starts half opaque, so alpha runs from 0.5 to 1 here and from 1 to 0 in the fade
  // out.
  fadeInTween = Fade(0.5f, 1, MENU_SCREEN_FADE_IN_DURATION);
  fadeOutTween = Fade(1, 0, MENU_SCREEN_FADE_OUT_DURATION);
}

void ScreenTransition::ReverseScreenTransition() {
  // A restart in the middle of the fade would make the panel jump back to opaque.
  if (!fadeOutTween.IsPlaying()) fadeOutTween.Restart();
}

void ScreenTransition::SwapScreens(bool isAnimationNeeded, const ActivateDelegate& activateDelegate,
                                   bool activate1, const DeactivateDelegate& deactivateDelegate,
                                   bool activate2) {
  if (!isAnimationNeeded) {
    SwapScreensDelayNoAnimation(activateDelegate, activate1, deactivateDelegate, activate2);
    return;
  }
  // A routine cannot wait on a hidden object, and the fade would only show it in its first step.
  Object().Show();
  StartRoutine(
      SwapScreensDelayWithAnimation(activateDelegate, activate1, deactivateDelegate, activate2));
}

// The delegates are taken by value because the routine outlives the call that started it;
// references could dangle after the wait.
Routine ScreenTransition::SwapScreensDelayWithAnimation(ActivateDelegate activateDelegate,
                                                        bool activate1,
                                                        DeactivateDelegate deactivateDelegate,
                                                        bool activate2) {
  StartScreenTransition();
  // The wait equals the length of the fade in, so that the swap happens under an opaque panel.
  co_await Seconds(MENU_SCREEN_FADE_IN_DURATION);
  SwapScreensDelayNoAnimation(activateDelegate, activate1, deactivateDelegate, activate2);
  ReverseScreenTransition();
}

void ScreenTransition::SwapScreensDelayNoAnimation(const ActivateDelegate& activateDelegate,
                                                   bool activate1,
                                                   const DeactivateDelegate& deactivateDelegate,
                                                   bool activate2) {
  if (activateDelegate) activateDelegate(activate1);
  if (deactivateDelegate) deactivateDelegate(activate2);
}

Tween ScreenTransition::Fade(float from, float to, float seconds) {
  // The tween is given only its end value, so the start hook shows the object and sets the alpha
  // to begin from.
  return TweenField(*screenTransitionPanel, &CanvasGroup::alpha, to, seconds)
      .Kept()
      .Paused()
      .WhenStarted([this, from] { SetPanel(true, from); });
}

void ScreenTransition::SetPanel(bool shown, float alpha) {
  Object().SetShown(shown);
  screenTransitionPanel->alpha = alpha;
}
