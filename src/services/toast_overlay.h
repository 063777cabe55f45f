#pragma once

#include "engine/ui/ui_element.h"
#include "engine/ui/ui_graphics.h"

/// Shows each toast for a few seconds. A new one takes the place of the one that is up.
class ToastOverlay final : public engine::Component {
 public:
  /// Its object is hidden between toasts, so it must not be this component's.
  engine::Ref<engine::CanvasGroup> bubble;
  engine::Ref<engine::UiText> message;

 private:
  void OnFrame() override;

  float secondsLeft_ = 0;
};
