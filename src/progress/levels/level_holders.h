#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "progress/levels/level_def.h"
#include "progress/levels/level_reward.h"

namespace Corvane {

/// The level list. Row i is the level with index i.
struct LevelDataHolder {
  std::vector<LevelDef> levelData;

  /// Reads the text of assets/levels/levels.json. Throws `std::runtime_error`, naming the level,
  /// unless it holds every level in order and each is a chase that can still be played.
  static LevelDataHolder Parse(std::string_view json);
};

/// The reward list. Row i is the level with index i.
struct LevelRewardDataHolder {
  std::vector<LevelCompletionResouceStruct> rewardData;

  /// Reads the text of assets/levels/rewards.json. Throws `std::runtime_error`, naming the level,
  /// unless it holds every level in order and more stars never pay less.
  static LevelRewardDataHolder Parse(std::string_view json);
};

/// For each level: the run target, the most balls for two stars and the most for three.
struct LevelObjectiveDataHolder {
  LevelObjectiveDataHolder();

  std::vector<std::array<int, 3>> objectiveData;
};

}  // namespace Corvane
