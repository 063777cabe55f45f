#pragma once

#include <chrono>

namespace app {

/// Keeps the fixed frames of the game in step with the real clock.
class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  /// More would let one hitch, such as a scene's load, carry a ball past the batsman unseen.
  static constexpr int kMostFramesPerPicture = 6;

  explicit FramePacer(Clock::time_point now) : nextFrame_(now) {}

  /// How many frames to run before the next picture: 1 when on time, more on a slow machine. Time
  /// beyond kMostFramesPerPicture is given up.
  int FramesDue(Clock::time_point now);

  /// When to wake for the next picture.
  Clock::time_point NextPicture(int picturesPerSecond) const;

 private:
  Clock::time_point nextFrame_;
};

}  // namespace app
