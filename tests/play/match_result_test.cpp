#include "core/corvane_config.h"
#include "core/game_payloads.h"
#include "match/scoring/game_over_tracker.h"
#include "match/scoring/score_tracker.h"
#include "match/sight_screen_controller.h"
#include "play/play_test.h"
#include "progress/player_data_manager2.h"
#include "services/analytics/user_properties.h"
#include "support/coins.h"

namespace {

using namespace Corvane;
using P2::GameOverTracker;

/// The first level, where a win within 30 balls is worth three stars and within 48 two.
class MatchResult : public PlayTest {
 protected:
  void Score(int runs) {
    game->Publish(EventID::EVENT_OUTCOME_UPDATE, OutcomePayload{runs}.ToMap());
  }

  /// Comes within one run of the target, and scores `last` off ball number `balls`.
  void Chase(int balls, int last) {
    Launch().Level(1);
    EXPECT_EQ(GameOverTracker::gameResult, GameResult::IN_PROGRESS);
    for (int ball = 1; ball < balls; ++ball) Score(std::min(ScoreTracker::GetTargetLeft() - 1, 4));
    Score(last);
  }

  /// After a relaunch, so that only what reached the disk counts.
  int SavedStars() {
    Launch().Wait(0.5);
    return PlayerDataManager2::Instance()->playerData->levelStats[0].GetStarsAchieved();
  }
};

TEST_F(MatchResult, TheSightScreenTellsWhatAWinTakesForTwoSeconds) {
  Launch().Level(1);
  auto& sign = game->World().Find<SightScreenController>()->Object();
  game->Wait(1.9);
  EXPECT_EQ(sign.Get<engine::WorldText>()->text, "Need 34 runs\nin 54 balls");
  EXPECT_TRUE(sign.IsShown());
  game->Wait(0.2);
  EXPECT_FALSE(sign.IsShown());
}

// No result screen opens here, so whatever a win pays has been saved as its innings ended.
TEST_F(MatchResult, StarsGoByBallsFacedOnlyABetterCountIsSavedAndEachWinPaysForTheBest) {
  const struct {
    int balls, stars, saved;
  } wins[] = {{49, 1, 1}, {48, 2, 2}, {31, 2, 2}, {30, 3, 3}, {49, 1, 3}};
  int paid = 0;
  for (const auto& win : wins) {
    Chase(win.balls, 1);
    EXPECT_EQ(GameOverTracker::gameResult, GameResult::WIN);
    EXPECT_EQ(GameOverTracker::Instance->currentGameStarCount, win.stars) << win.balls;
    EXPECT_EQ(SavedStars(), win.saved) << win.balls;
    paid += PlayerDataManager2::Instance()->GetLevelRewardData(0).GetRewardTokens(win.saved);
    EXPECT_EQ(Coins(), CorvaneConfig::STARTING_COIN_BALANCE + paid) << win.balls;
  }
  EXPECT_EQ(UserProperties::Instance()->pTotalMatchesWon(), 5);
}

// The score tracker announces the end again for any ball that is counted after the last one.
TEST_F(MatchResult, AMatchIsPaidAndBookedOnceWhateverIsCountedAfterItsLastBall) {
  Chase(49, 1);
  const int coins = Coins();
  for (const int runs : {6, 4, OutcomePayload::kWicket}) Score(runs);
  EXPECT_EQ(Coins(), coins);
  EXPECT_EQ(GameOverTracker::Instance->currentGameStarCount, 1);
  EXPECT_EQ(UserProperties::Instance()->pTotalMatchesWon(), 1);
  EXPECT_EQ(SavedStars(), 1);
  EXPECT_EQ(Coins(), coins);
}

TEST_F(MatchResult, OneRunShortOrAnAcceptedDefeatIsALossWithoutStars) {
  Launch().Level(1);
  Chase(ScoreTracker::GetBallsLeft(), 0);
  EXPECT_EQ(GameOverTracker::gameResult, GameResult::LOSS);

  Chase(20, 0);
  GameOverTracker::Instance->ForceEndGameFromAcceptDefeat();
  EXPECT_EQ(GameOverTracker::gameResult, GameResult::LOSS);
  EXPECT_EQ(SavedStars(), 0);
  EXPECT_EQ(Coins(), CorvaneConfig::STARTING_COIN_BALANCE);
  EXPECT_EQ(UserProperties::Instance()->pTotalMatchesLost(), 2);
}

}  // namespace
