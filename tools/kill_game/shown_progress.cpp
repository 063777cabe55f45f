#include "kill_game/shown_progress.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace kill_game {

void ShownProgress::CheckLaunch(int coins, const std::vector<int>& savedStars) {
  for (const auto& [level, stars] : stars_) {
    const int saved = savedStars.at(level - 1);
    if (saved < stars) {
      throw std::runtime_error(
          fmt::format("the save holds {} stars for level {}, but its result screen showed {}",
                      saved, level, stars));
    }
  }
  if (coins_) {
    const int owed = *coins_ + (match_ ? match_->reward.value_or(0) : 0);
    if (coins < owed) {
      throw std::runtime_error(fmt::format("the map shows {} coins, but {}", coins, shown_));
    }
    if (coins > *coins_ + MayHavePaid(savedStars)) {
      throw std::runtime_error(fmt::format(
          "the map shows {} coins, more than the {} that it showed before{}", coins, *coins_,
          match_ ? fmt::format(" and the {} that level {} pays", MayHavePaid(savedStars),
                               match_->level)
                 : ""));
    }
  }
  coins_ = coins;
  shown_ = fmt::format("it showed {} before", coins);
  match_.reset();
}

void ShownProgress::StartMatch(int level) { match_ = Match{.level = level}; }

void ShownProgress::ShowReward(int coins) {
  match_->reward = coins;
  shown_ =
      fmt::format("the result screen of level {} showed {} + {}", match_->level, *coins_, coins);
}

void ShownProgress::ShowStars(int stars) {
  int& shown = stars_[match_->level];
  shown = std::max(shown, stars);
}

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
  // The result screen pays for the level's best stars, which the match has saved before it opens.
  return rewards_.rewardData.at(match_->level - 1)
      .GetRewardTokens(savedStars.at(match_->level - 1));
}

}  // namespace kill_game
