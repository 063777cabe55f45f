#pragma once

#include <vector>

/// What winning a level pays.
struct LevelCompletionResouceStruct {
  int levelNumber = 0;
  int tokens_1_Star = 0;
  int tokens_2_Star = 0;
  int tokens_3_Star = 0;
  int energy = 0;

  /// The coins for 1, 2 or 3 stars; 0 for any other count.
  int GetRewardTokens(int starCount) const {
    const int tokens[] = {tokens_1_Star, tokens_2_Star, tokens_3_Star};
    return starCount >= 1 && starCount <= 3 ? tokens[starCount - 1] : 0;
  }
};

/// A level's rewards as a list of kinds, each with its amount.
struct LevelRewardStruct {
  enum class RewardType { TOKEN, ENERGY };

  int levelNumber = 0;
  std::vector<RewardType> rewards;
  std::vector<int> rewards_Amount;
};
