#pragma once

#include <utility>

#include "engine/device/ads.h"

namespace platform {

/// An ad service with one video, the bundled clip, which it plays on the game's own surface.
class LocalAds final : public engine::Ads {
 public:
  /// The codes of `showFailed`.
  enum Failure { kNotStarted = 1, kNoSurface = 2, kAlreadyShowing = 3 };

  /// There is no account to open, so any key will do.
  void Start(std::string_view /*appKey*/) override { started_ = true; }
  void CheckSetUp() override;
  /// It has no interstitials.
  void PreloadInterstitial() override {}
  /// The clip runs on game time, which a pause stops already.
  void SetApplicationPaused(bool /*paused*/) override {}

  void SetHandlers(engine::RewardedVideoHandlers handlers) override {
    handlers_ = std::move(handlers);
  }
  void SetSurface(engine::AdSurface* surface) override;

  void ShowRewardedVideo(std::string_view placement) override;
  bool IsShowingVideo() const override { return showing_; }

 private:
  void Finish(const std::string& placement, bool watchedToEnd);

  engine::RewardedVideoHandlers handlers_;
  engine::AdSurface* surface_ = nullptr;
  bool started_ = false;
  bool showing_ = false;
};

}  // namespace platform
