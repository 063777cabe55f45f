/*
 * Acts as the ad service's surface while enabled: Present stores the callbacks and starts a
 * frame-counted routine, and Finish ends it, either from the countdown or from the close button.
 */
#include "services/ads/advert_screen.h"

#include <string>
#include <utility>

#include "engine/scene/world.h"

using namespace engine;

void AdvertScreen::OnEnable() { Device<Ads>().SetSurface(this); }

void AdvertScreen::OnDisable() { Device<Ads>().SetSurface(nullptr); }

void AdvertScreen::Present(Handlers handlers) {
  handlers_ = std::move(handlers);
  cover->Show();
  StartRoutine(CountDown());
}

void AdvertScreen::OnClickAd() const {
  if (handlers_.clicked) handlers_.clicked();
}

Routine AdvertScreen::CountDown() {
  const int frames = seconds * kFramesPerSecond;
  for (int frame = 0; frame < frames; ++frame) {
    // Integer division holds each number for a full second: 5 seconds count from 5 down to 1,
    // never 0.
    countdown->text = std::to_string(seconds - frame / kFramesPerSecond);
    progressBar->anchorMax.x = static_cast<float>(frame) / static_cast<float>(frames);
    co_await NextFrame();
  }
  Finish(true);
}

void AdvertScreen::Finish(bool watchedToEnd) {
  // Emptied before the callback runs, so handlers set by a new Present inside it survive.
  const Handlers handlers = std::exchange(handlers_, {});
  if (!watchedToEnd) StopRoutines();
  cover->Hide();
  if (handlers.finished) handlers.finished(watchedToEnd);
}
