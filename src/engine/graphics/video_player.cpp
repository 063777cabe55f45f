/*
 * Advances a clock each frame and leaves decoding to Frame. Both reach the clip through Opened,
 * which loads it when the name has changed.
 */
#include "engine/graphics/video_player.h"

#include <cmath>

#include "engine/device/folders.h"
#include "engine/device/log.h"
#include "engine/graphics/video_clip.h"
#include "engine/scene/world.h"

namespace engine {

void VideoPlayer::Play() {
  time_ = 0;
  playing_ = true;
}

float VideoPlayer::Duration() { return Opened() ? opened_->Seconds() : 0; }

std::shared_ptr<const Image> VideoPlayer::Frame() {
  if (!Opened()) return nullptr;
  return opened_->FrameAt(time_);
}

void VideoPlayer::OnEnable() {
  if (playsWhenShown) Play();
}

void VideoPlayer::OnFrame() {
  // Asked even while stopped, and before the clock moves, because it may open a new clip and so
  // reset `time_`.
  const float duration = Duration();
  if (!playing_) return;
  time_ += kFrameSeconds;
  if (time_ < duration) return;
  // A looping 2 s clip at 2.01 s goes on from 0.01 s; the check for 0 avoids a remainder by zero.
  time_ = loops && duration > 0 ? std::fmod(time_, duration) : duration;
  playing_ = loops;
}

VideoClip* VideoPlayer::Opened() {
  if (clip == openedName_) return opened_.get();
  // Noted before loading, so that a failed clip is not tried again every frame.
  openedName_ = clip;
  opened_ = nullptr;
  time_ = 0;
  if (clip.empty()) return nullptr;
  try {
    opened_ = std::make_shared<VideoClip>(Device<Folders>().assets / "videos" / (clip + ".webp"));
  } catch (const std::runtime_error& failure) {
    Log::Error(failure.what());
  }
  return opened_.get();
}

}  // namespace engine
