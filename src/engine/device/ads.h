#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

/// What the ad service says about a rewarded video, always on the main thread. A video that is
/// watched to its end is rewarded and then closed; one that is left early is only closed.
struct RewardedVideoHandlers {
  std::function<void(const std::string& placement)> rewarded;
  std::function<void(const std::string& placement)> clicked;
  std::function<void()> closed;
  std::function<void(int errorCode)> showFailed;
};

/// The game's own canvas, lent to an ad service that has no window to play its videos in.
class AdSurface {
 public:
  struct Handlers {
    std::function<void()> clicked;
    /// Called once, when the screen has been uncovered.
    std::function<void(bool watchedToEnd)> finished;
  };

  /// Covers the screen and plays the bundled clip.
  virtual void Present(Handlers handlers) = 0;

 protected:
  ~AdSurface() = default;
};

/// The ad service. It shows one rewarded video at a time, and answers through the handlers.
class Ads {
 public:
  virtual ~Ads() = default;

  /// `appKey` is a secret and is never logged.
  virtual void Start(std::string_view appKey) = 0;
  /// Logs whatever would keep videos from showing.
  virtual void CheckSetUp() = 0;
  virtual void PreloadInterstitial() = 0;
  virtual void SetApplicationPaused(bool paused) = 0;

  /// Replaces the handlers; any of them may be empty.
  virtual void SetHandlers(RewardedVideoHandlers handlers) = 0;
  /// The surface must be taken back, with null, before it goes away.
  virtual void SetSurface(AdSurface* surface) = 0;

  virtual void ShowRewardedVideo(std::string_view placement) = 0;
  /// True from a successful request until the screen is uncovered.
  virtual bool IsShowingVideo() const = 0;
};

}  // namespace engine
