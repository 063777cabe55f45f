#pragma once

#include "progress/global_variables.h"
#include "progress/player_data_manager2.h"

/// The level that is being opened or played, as the player's data has it.
namespace Corvane::SelectedLevel {

inline int Index() { return GlobalVariables::CurrentSelectedLevelIndex; }

inline P2::LevelStats& SavedStats() {
  return PlayerDataManager2::Instance()->playerData.value().levelStats.at(Index());
}

/// The stars of its best win, 0 to 3.
inline int SavedStars() { return SavedStats().GetStarsAchieved(); }

inline int CoinsFor(int stars) {
  return PlayerDataManager2::Instance()->GetLevelRewardData(Index()).GetRewardTokens(stars);
}

}  // namespace Corvane::SelectedLevel
