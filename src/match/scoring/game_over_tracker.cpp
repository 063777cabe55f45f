#include "match/scoring/game_over_tracker.h"

#include "match/scoring/score_tracker.h"
#include "progress/player_data_manager2.h"
#include "progress/selected_level.h"
#include "progress/store_manager.h"
#include "services/analytics/all_analytics_manager.h"
#include "services/analytics/user_properties.h"

namespace Corvane::P2 {
namespace {

const engine::RunReset kReset{[] { GameOverTracker::gameResult = GameResult::IN_PROGRESS; }};

// Columns of the objective table: the most balls for that many stars.
constexpr int kTwoStarLimit = 1;
constexpr int kThreeStarLimit = 2;

bool IsWithin(int limit) {
  return ScoreTracker::totalBallsFaced <=
         PlayerDataManager2::Instance()->GetLevelObjective(SelectedLevel::Index(), limit);
}

}  // namespace

GameOverTracker::GameOverTracker() {
  Listen(EventID::EVENT_END_OF_INNINGS, &GameOverTracker::Callback_End_Of_Innings);
}

void GameOverTracker::ForceEndGameFromAcceptDefeat() {
  hasGameEnded = true;
  gameResult = GameResult::LOSS;
  PayCoinReward();
  EventMatchCompleted();
  OvroEventHandler::TriggerEvent(EventID::EVENT_ANNOUNCE_GAME_OVER, gameResult);
}

void GameOverTracker::OnCreate() {
  Instance = this;
  gameResult = GameResult::IN_PROGRESS;
}

void GameOverTracker::Callback_End_Of_Innings() {
  // A match is decided, paid and booked once, whatever is counted after its last ball.
  if (hasGameEnded) return;
  CheckForGameOverCondition();
  if (!hasGameEnded) return;
  UpdateStarCount();
  PayCoinReward();
  EventMatchCompleted();
}

void GameOverTracker::CheckForGameOverCondition() {
  const bool won = ScoreTracker::GetTargetLeft() == 0;
  hasGameEnded = won || ScoreTracker::interimTeamWickets >= ScoreTracker::maxWickets ||
                 ScoreTracker::GetBallsLeft() == 0;
  if (!hasGameEnded) return;
  gameResult = won ? GameResult::WIN : GameResult::LOSS;
  OvroEventHandler::TriggerEvent(EventID::EVENT_ANNOUNCE_GAME_OVER, gameResult);
}

void GameOverTracker::UpdateStarCount() {
  if (gameResult != GameResult::WIN) return;
  currentGameStarCount = IsWithin(kThreeStarLimit) ? 3 : IsWithin(kTwoStarLimit) ? 2 : 1;
  // The payment that follows saves the stars along with the coins.
  if (SelectedLevel::SavedStars() < currentGameStarCount) {
    SelectedLevel::SavedStats().UpdateObjectiveStatus(currentGameStarCount);
  }
}

void GameOverTracker::PayCoinReward() {
  // The level's best stars so far, whatever this match earned: the result screen shows the same.
  const int coinReward =
      gameResult == GameResult::WIN ? SelectedLevel::CoinsFor(SelectedLevel::SavedStars()) : 0;
  AllAnalyticsManager::instance->RecordSourceCoinsEconomyEvent("match", coinReward);
  StoreManager::Give(StoreManager::COINS_ITEM_ID, coinReward);
}

void GameOverTracker::EventMatchCompleted() {
  const bool won = gameResult == GameResult::WIN;
  UserProperties::Instance()->UpdateMatchCount(won);
  AllAnalyticsManager::instance->RecordMatchCompleted(SelectedLevel::Index() + 1, won ? 1 : 0,
                                                      SelectedLevel::SavedStars());
}

}  // namespace Corvane::P2
