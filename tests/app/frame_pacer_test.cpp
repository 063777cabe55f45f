/*
 * Feeds the pacer invented clock times, so that the frame counts are exact and no test time is
 * spent waiting.
 */
#include "app/frame_pacer.h"

#include <gtest/gtest.h>

namespace {

using app::FramePacer;
using namespace std::chrono_literals;

TEST(FramePacer, ASlowMachinePlaysAtFullSpeedAndAHitchIsGivenUp) {
  FramePacer::Clock::time_point now;
  FramePacer pacer(now);
  EXPECT_EQ(pacer.FramesDue(now), 1);
  EXPECT_EQ(pacer.FramesDue(now + 1ms), 0);

  int frames = 0;
  // 25 pictures 40 ms apart span one second, which must yield 60 frames, or 2.4 a picture on
  // average.
  for (int picture = 0; picture < 25; ++picture) frames += pacer.FramesDue(now += 40ms);
  EXPECT_EQ(frames, 60);

  EXPECT_EQ(pacer.FramesDue(now += 10s), FramePacer::kMostFramesPerPicture);
  EXPECT_EQ(pacer.FramesDue(pacer.NextPicture(60)), 1);
  EXPECT_EQ(pacer.FramesDue(pacer.NextPicture(30)), 2);
}

}  // namespace
