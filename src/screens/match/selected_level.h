#pragma once

#include "progress/global_variables.h"
#include "progress/player_data_manager2.h"

/// What the screens of a match show of the level being played.
namespace Corvane::SelectedLevel {

inline int Index() { return GlobalVariables::CurrentSelectedLevelIndex; }

/// The stars of its best win, 0 to 3.
inline int SavedStars() {
  return PlayerDataManager2::Instance()->playerData->levelStats.at(Index()).GetStarsAchieved();
}

inline int CoinsFor(int stars) {
  return PlayerDataManager2::Instance()->GetLevelRewardData(Index()).GetRewardTokens(stars);
}

}  // namespace Corvane::SelectedLevel
