/*
 * Relaunches the game at chosen times and checks what is remembered between launches: the start of
 * a twelve-hour window, and the play within it that shifts the difficulty.
 */
#include "progress/game_intelligence.h"

#include "engine/device/preferences.h"
#include "support/launch_test.h"

namespace Corvane {
namespace {

using namespace std::chrono_literals;

class GameIntelligenceTest : public LaunchTest {
 protected:
  GameIntelligence& LaunchAfter(std::chrono::minutes time) {
    Restart();
    calendar->Advance(time);
    return Spawn<GameIntelligence>();
  }
};

TEST_F(GameIntelligenceTest, AWindowKeepsItsStartForTwelveHours) {
  EXPECT_TRUE(LaunchAfter(0min).hasUserComeAfterResetDuration);
  // Exactly 720 minutes still belong to the window. One more opens a new one, which also shows
  // that this launch did not move the start.
  EXPECT_FALSE(LaunchAfter(720min).hasUserComeAfterResetDuration);
  EXPECT_TRUE(LaunchAfter(1min).hasUserComeAfterResetDuration);
  // A clock set back does not open a new window.
  EXPECT_FALSE(LaunchAfter(-5000min).hasUserComeAfterResetDuration);
}

TEST_F(GameIntelligenceTest, AnUnreadableTimeCountsAsAbsent) {
  // No date at all, a thirteenth month and a twenty-fifth hour.
  for (const char* stored : {"yesterday", "2025-13-01 12:00:00", "2025-06-01 25:00:00"}) {
    engine::Device<engine::Preferences>().PutText("LAST_APP_OPEN_TIME", stored);
    engine::Device<engine::Preferences>().Save();
    EXPECT_TRUE(LaunchAfter(0min).hasUserComeAfterResetDuration) << stored;
  }
}

TEST_F(GameIntelligenceTest, TheOffsetFollowsAttemptsAndLevelsCrossedInTheWindow) {
  auto& first = LaunchAfter(0min);
  first.SetSessionStartLevel(3);
  EXPECT_EQ(first.GetDifficultyOffset(4), 0);
  EXPECT_EQ(first.GetDifficultyOffset(4), 0);

  // One minute later is the same window, so the two questions about level 4 above still count.
  auto& second = LaunchAfter(1min);
  second.SetSessionStartLevel(4);
  for (const auto& [level, offset] :
       {std::pair{4, -1}, {5, 1}, {6, 1}, {7, 2}, {12, 4}, {13, 5}, {40, 5}, {39, 0}}) {
    EXPECT_EQ(second.GetDifficultyOffset(level), offset) << level;
  }
}

}  // namespace
}  // namespace Corvane
