#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_element.h"

/// A full-screen panel that fades in, lets its caller swap what lies under it, and fades out. Its
/// object carries a CanvasGroup. Init comes before everything else.
class ScreenTransition final : public engine::Component {
 public:
  using ActivateDelegate = std::function<void(bool activate)>;
  using DeactivateDelegate = std::function<void(bool activate)>;

  static inline engine::Ref<ScreenTransition> instance;

  /// Hides the panel and builds the two fades.
  void Init();
  /// Hidden and clear.
  void ResetPanel() { SetPanel(false, 0); }
  /// Shown and opaque.
  void ShowPanel() { SetPanel(true, 1); }

  void StartScreenTransition() { fadeInTween.Restart(); }
  /// Fades out, unless it is doing so already. The panel stays shown, and clear.
  void ReverseScreenTransition();

  /// Calls the two delegates in turn: at once, or else when the panel has faded in. A missing one
  /// is skipped.
  void SwapScreens(bool isAnimationNeeded, const ActivateDelegate& activateDelegate, bool activate1,
                   const DeactivateDelegate& deactivateDelegate, bool activate2);

 private:
  engine::Routine SwapScreensDelayWithAnimation(ActivateDelegate activateDelegate, bool activate1,
                                                DeactivateDelegate deactivateDelegate,
                                                bool activate2);
  static void SwapScreensDelayNoAnimation(const ActivateDelegate& activateDelegate, bool activate1,
                                          const DeactivateDelegate& deactivateDelegate,
                                          bool activate2);
  engine::Tween Fade(float from, float to, float seconds);
  void SetPanel(bool shown, float alpha);

  engine::Ref<engine::CanvasGroup> screenTransitionPanel;
  engine::Tween fadeInTween;
  engine::Tween fadeOutTween;
};
