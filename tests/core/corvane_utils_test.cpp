/*
 * Exercises small helpers for rounding, text, shuffling, delayed calls, logging and network state,
 * each on its edge cases.
 */
#include "core/corvane_utils.h"

#include <array>

#include "support/world_test.h"

namespace {

using namespace CorvaneUtils;
using namespace std::chrono_literals;
using testing::ElementsAre;
using Utilities = WorldTest;

TEST_F(Utilities, RoundAndCutTowardZero) {
  // Halves go up, but negative results are cut toward zero: adding 5 to -16 gives -11, which cuts
  // to -10 and not to the nearer -20.
  for (const auto& [number, ten] : {std::pair{4, 0}, {5, 10}, {95, 100}, {-5, 0}, {-16, -10}}) {
    EXPECT_EQ(RoundToNearestTen(number), ten) << number;
  }
  for (const auto& [number, hundred] : {std::pair{0, 0}, {1, 100}, {200, 200}, {-150, 0}}) {
    EXPECT_EQ(RoundToUpwardsHundered(number), hundred) << number;
  }
  EXPECT_EQ(GetEpochTime(engine::LocalTime(1900ms)), 1);
  EXPECT_EQ(GetEpochTime(engine::LocalTime(-500ms)), 0);
  EXPECT_EQ(ShortenString(u"abcdef", 3), u"abc");
  EXPECT_EQ(ShortenString(u"abcdef", 9), u"abcdef");
  EXPECT_THROW(ShortenString(u"abcdef", -1), std::out_of_range);
}

TEST_F(Utilities, AShuffleLeavesNothingInItsPlace) {
  // A plain shuffle of six leaves nothing in place in only 265 of 720 orders, so 200 rounds would
  // surely expose one.
  for (int round = 0; round < 200; ++round) {
    std::array over{0, 1, 2, 3, 4, 5};
    ShuffleArray(over);
    for (int ball = 0; ball < 6; ++ball) ASSERT_NE(over[ball], ball);
  }
}

TEST_F(Utilities, ADelayedCallbackWaitsToBeStarted) {
  std::vector<int> calls;
  const auto note = [&](int a, int b) { calls.push_back(a + b); };
  // Creating the routine must not run it; if it did, a 0 would join the calls.
  const engine::Routine neverStarted = DelayedCallback(0.1f, note, 0, 0);
  Spawn<engine::Component>().StartRoutine(DelayedCallback(0.5f, note, 4, 2));
  RunFrames(29);
  EXPECT_TRUE(calls.empty());
  RunSeconds(1);
  EXPECT_THAT(calls, ElementsAre(6));
}

TEST_F(Utilities, DevelopmentLinesStayOutOfOtherBuilds) {
  Log("seen");
  engine::Log::developmentBuild = false;
  Log("unseen");
  LogWarning("unseen");
  EXPECT_THAT(log, ElementsAre("seen"));
}

TEST_F(Utilities, AReachableDeviceIsOnALocalNetwork) { EXPECT_EQ(NetworkTypeConnection(), 0); }

}  // namespace
