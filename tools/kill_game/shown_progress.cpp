/*
 * Keeps the books of what the player was shown and throws when the game falls behind them.
 * CheckLaunch must come first, for it sets the coins that the other steps build on. Each match
 * then goes through StartMatch, ShowReward, ShowStars and Continue, and CheckMap compares the sum.
 * A kill may break this off anywhere, and the next CheckLaunch settles the match left open.
 */
#include "kill_game/shown_progress.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace kill_game {

void ShownProgress::CheckLaunch(int coins, const SavedProgress& saved) {
  // Holds just the levels whose result screen has shown its stars, and outlasts launches. Levels
  // count from 1, the save's list from 0.
  for (const auto& [level, stars] : stars_) {
    const int savedStars = saved.stars.at(level - 1);
    if (savedStars < stars) {
      throw std::runtime_error(
          fmt::format("the save holds {} stars for level {}, but its result screen showed {}",
                      savedStars, level, stars));
    }
  }
  if (coins != saved.coins) {
    throw std::runtime_error(
        fmt::format("the map shows {} coins, but the save holds {}", coins, saved.coins));
  }
  if (coins_) {
    if (const int paid = HasPaid(saved.stars); coins < *coins_ + paid) {
      throw std::runtime_error(fmt::format(
          "the save holds {} stars for level {}, which the match cut short has won, but {} coins, "
          "not the {} that the map showed before with the {} that the win pays",
          saved.stars.at(match_->level - 1), match_->level, coins, *coins_, paid));
    }
    // A reward that was on the screen is owed even if Continue was not pressed: 100 coins before
    // and a reward of 30 make 130 the least.
    const int owed = *coins_ + (match_ ? match_->reward.value_or(0) : 0);
    if (coins < owed) {
      throw std::runtime_error(fmt::format("the map shows {} coins, but {}", coins, shown_));
    }
    // A win may have paid before its result screen opened, so the match leaves room above the old
    // coins. Once the reward has been shown, this bound meets the one above, and only the exact
    // sum passes.
    if (coins > *coins_ + MayHavePaid(saved.stars)) {
      throw std::runtime_error(fmt::format(
          "the map shows {} coins, more than the {} that it showed before{}", coins, *coins_,
          match_ ? fmt::format(" and the {} that level {} pays", MayHavePaid(saved.stars),
                               match_->level)
                 : ""));
    }
  }
  // Reached once every check has passed. What this launch found is the base for the next one.
  coins_ = coins;
  shown_ = fmt::format("it showed {} before", coins);
  starsAtLaunch_ = saved.stars;
  match_.reset();
}

void ShownProgress::StartMatch(int level) { match_ = Match{.level = level}; }

void ShownProgress::ShowReward(int coins) {
  match_->reward = coins;
  shown_ =
      fmt::format("the result screen of level {} showed {} + {}", match_->level, *coins_, coins);
}

void ShownProgress::ShowStars(int stars) {
  // A level seen for the first time starts at 0. A later, poorer result does not lower the mark: 3
  // stars and then 1 leave 3.
  int& shown = stars_[match_->level];
  shown = std::max(shown, stars);
}

// Leaves `shown_` as it is, so that a fault in CheckMap can still name both parts of the sum.
void ShownProgress::Continue() {
  *coins_ += match_->reward.value();
  match_.reset();
}

void ShownProgress::CheckMap(int coins) const {
  if (coins != *coins_) {
    throw std::runtime_error(
        fmt::format("after Continue the map shows {} coins, but {}", coins, shown_));
  }
}

int ShownProgress::MayHavePaid(const std::vector<int>& savedStars) const {
  if (!match_) return 0;
  if (match_->reward) return *match_->reward;
  // A win pays for the level's best stars, in the same write that saves them.
  return Pays(match_->level, savedStars.at(match_->level - 1));
}

// More stars than at the last launch prove that the win was saved: 1 then and 3 now give the pay
// for 3. Equal stars prove nothing, as a win may bring no better result, so they give 0.
int ShownProgress::HasPaid(const std::vector<int>& savedStars) const {
  if (!match_) return 0;
  const int level = match_->level;
  const int stars = savedStars.at(level - 1);
  if (stars <= starsAtLaunch_.at(level - 1)) return 0;
  return Pays(level, stars);
}

int ShownProgress::Pays(int level, int stars) const {
  return rewards_.rewardData.at(level - 1).GetRewardTokens(stars);
}

}  // namespace kill_game
