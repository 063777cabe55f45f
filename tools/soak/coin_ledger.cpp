#include "soak/coin_ledger.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "core/game_payloads.h"
#include "match/scoring/game_over_tracker.h"
#include "progress/player_data_manager2.h"
#include "progress/store_manager.h"

namespace soak {

using namespace Corvane;

namespace {

/// Each paid save of a match costs this much more than the one before.
constexpr int kSavePriceStep = 500;

}  // namespace

void CoinLedger::Notice(EventID event, const Payload& payload) {
  switch (event) {
    case EventID::EVENT_INNINGS_START:
      paidSaves_ = 0;
      break;
    case EventID::EVENT_WICKET_LOST:
      mayPayForWicket_ = payload.As<int>() == 1;
      break;
    case EventID::EVENT_ANNOUNCE_GAME_OVER:
      hasJustWon_ = payload.As<GameResult>() == GameResult::WIN;
      [[fallthrough]];
    case EventID::EVENT_AD_SAVE_WICKET_REWARDED:
      mayPayForWicket_ = false;
      break;
    default:
      break;
  }
}

void CoinLedger::Forget() { mayPayForWicket_ = false; }

void CoinLedger::Check(const playtest::Driver& driver) {
  BookPaidSave(driver);
  BookPrize();
  const int booked = CorvaneConfig::STARTING_COIN_BALANCE + credits_ - debits_;
  const int held = StoreManager::GetBalance(StoreManager::COINS_ITEM_ID);
  if (held != booked) {
    throw std::runtime_error(fmt::format("the store has {} coins and the ledger {}", held, booked));
  }
}

void CoinLedger::BookPaidSave(const playtest::Driver& driver) {
  // The decision has been overturned, and not by a video.
  if (!mayPayForWicket_ || !driver.FindUi("UmpireNoBall")) return;
  mayPayForWicket_ = false;
  debits_ += std::min(kSavePriceStep * ++paidSaves_, CorvaneConfig::MAX_SAVE_ME_COST);
}

void CoinLedger::BookPrize() {
  if (!std::exchange(hasJustWon_, false)) return;
  // The win has paid as its innings ended, for the best stars that the level has had.
  const int level = GlobalVariables::CurrentSelectedLevelIndex;
  int& stars = bestStars_.at(level);
  stars = std::max(stars, P2::GameOverTracker::Instance->currentGameStarCount);
  credits_ += PlayerDataManager2::Instance()->GetLevelRewardData(level).GetRewardTokens(stars);
}

}  // namespace soak
