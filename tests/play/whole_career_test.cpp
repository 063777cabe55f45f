#include <string>

#include "play/menu_test.h"
#include "playtest/players/innings.h"
#include "playtest/players/pupil.h"
#include "tutorial/stages.h"

namespace {

using namespace Corvane;

constexpr int kLastLevel = 50;
constexpr int kMostAttempts = 30;
constexpr int kPaidSaves = 2;

/// Nothing here touches the game but fingers, and the clock when the energy has run out.
class LongCareer : public MenuTest {
 protected:
  /// From the details that the map has opened by itself.
  void Play(int level) {
    ASSERT_THAT(TextOf("MatchName"), testing::StartsWith("Level " + std::to_string(level) + " - "));
    Tap("OnClickPlay");
    if (Shows("WatchVideoForReward")) {
      game->MoveClock(LivesTimer::kRefillTime.count());
      game->Wait(2);
      Tap("OnClickPlay");
    }
    game->Await(EventID::EVENT_INNINGS_START);
  }

  /// Plays the open match, retries until it is won, and goes back to the map.
  void Win(int level) {
    for (int attempt = 1; !Bat(*game, playtest::PlayerKind::Expert, kPaidSaves).won; ++attempt) {
      ASSERT_LT(attempt, kMostAttempts);
      Leave("OnClickRetry");
      ASSERT_NO_FATAL_FAILURE(Play(level));
    }
    Leave("OnClickContinueToMainMenu");
  }

  void Leave(std::string_view button) {
    game->Wait(1);
    game->Click(button);
    game->Wait(1);
  }
};

TEST_F(LongCareer, LeadsFromANewInstallThroughEveryLevelAndBackToTheMap) {
  options.skipTutorial = false;
  playtest::Pupil(Launch()).PlayTo(Stages::kSendOff);
  game->Await(EventID::EVENT_INNINGS_START);
  for (int level = 1; level <= kLastLevel; ++level) {
    SCOPED_TRACE(level);
    if (level > 1) {
      ASSERT_NO_FATAL_FAILURE(Play(level));
    }
    ASSERT_NO_FATAL_FAILURE(Win(level));
  }
  EXPECT_FALSE(Shows("OnClickPlay"));
  const std::string coins = TextOf("CoinsText");

  OpenMap();
  EXPECT_EQ(TextOf("CoinsText"), coins);
  for (const auto& stats : PlayerDataManager2::Instance()->playerData->levelStats) {
    EXPECT_GE(stats.GetStarsAchieved(), 1);
  }
  Tap("Level50");
  Play(kLastLevel);
}

}  // namespace
