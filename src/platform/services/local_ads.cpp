/*
 * Plays rewarded videos on a surface lent by the game and reports each step to the stored
 * handlers. A request is refused with a code or handed to the surface, whose callbacks later lead
 * to the reward and the close.
 */
#include "platform/services/local_ads.h"

#include "engine/device/log.h"

namespace platform {
namespace {

// An empty handler is skipped, because calling an empty `std::function` would throw.
template <class Handler, class... Arguments>
void Tell(const Handler& handler, const Arguments&... arguments) {
  if (handler) handler(arguments...);
}

}  // namespace

void LocalAds::CheckSetUp() {
  if (!surface_) engine::Log::Error("LocalAds, there is no surface to play videos on");
}

void LocalAds::SetSurface(engine::AdSurface* surface) {
  surface_ = surface;
  showing_ = false;
}

void LocalAds::ShowRewardedVideo(std::string_view placement) {
  if (!started_) return Tell(handlers_.showFailed, kNotStarted);
  if (!surface_) return Tell(handlers_.showFailed, kNoSurface);
  if (showing_) return Tell(handlers_.showFailed, kAlreadyShowing);

  // Set before `Present`, so that a surface that finishes within the call leaves the flag false.
  showing_ = true;
  // The callbacks own a copy, since the caller's view may be gone when they run.
  const std::string name(placement);
  surface_->Present({
      .clicked = [this, name] { Tell(handlers_.clicked, name); },
      .finished = [this, name](bool watchedToEnd) { Finish(name, watchedToEnd); },
  });
}

void LocalAds::Finish(const std::string& placement, bool watchedToEnd) {
  // Cleared before the handlers run, so one of them may ask for another video without being
  // refused.
  showing_ = false;
  if (watchedToEnd) Tell(handlers_.rewarded, placement);
  Tell(handlers_.closed);
}

}  // namespace platform
