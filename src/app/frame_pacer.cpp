/*
 * Counts fixed frames against a steady clock. nextFrame_ is when the first frame not yet handed
 * out falls due; FramesDue moves it on and NextPicture only reads it.
 */
#include "app/frame_pacer.h"

#include <algorithm>

#include "engine/time/game_time.h"

namespace app {
namespace {

constexpr auto kFrame =
    FramePacer::Clock::duration(std::chrono::seconds(1)) / engine::kFramesPerSecond;

}  // namespace

int FramePacer::FramesDue(Clock::time_point now) {
  if (now < nextFrame_) return 0;
  // The frame now due, plus the whole frames since: 2.5 frames late gives 1 + 2 = 3, and the odd
  // half stays owed.
  const auto due = 1 + (now - nextFrame_) / kFrame;
  if (due > kMostFramesPerPicture) {
    // Restarting from now drops the backlog, which would otherwise keep later pictures at the
    // limit too.
    nextFrame_ = now + kFrame;
    return kMostFramesPerPicture;
  }
  nextFrame_ += due * kFrame;
  return static_cast<int>(due);
}

FramePacer::Clock::time_point FramePacer::NextPicture(int picturesPerSecond) const {
  const int framesPerPicture = std::clamp(engine::kFramesPerSecond / std::max(picturesPerSecond, 1),
                                          1, kMostFramesPerPicture);
  return nextFrame_ + (framesPerPicture - 1) * kFrame;
}

}  // namespace app
