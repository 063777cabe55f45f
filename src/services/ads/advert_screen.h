#pragma once

#include "engine/device/ads.h"
#include "engine/ui/ui_graphics.h"
#include "engine/ui/ui_rect.h"

/// Covers the screen with a rewarded video for the ad service. It counts game frames, so it runs
/// the same drawn or not, and waits while the application is paused.
class AdvertScreen final : public engine::Component, public engine::AdSurface {
 public:
  /// Holds the video and the controls. Hidden between videos.
  engine::Ref<engine::SceneObject> cover;
  /// The whole seconds that are left.
  engine::Ref<engine::UiText> countdown;
  /// Stretches across its parent as the video runs.
  engine::Ref<engine::UiRect> progressBar;
  /// How long a video must be watched.
  int seconds = 5;

  void Present(Handlers handlers) override;

  void OnClickAd() const;
  /// Leaves early, without the reward.
  void OnClickCloseAd() { Finish(false); }

 private:
  void OnEnable() override;
  void OnDisable() override;

  engine::Routine CountDown();
  void Finish(bool watchedToEnd);

  Handlers handlers_;
};
