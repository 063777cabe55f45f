/*
 * Defines the shared game state and registers a function that puts it back to its starting values.
 */
#include "progress/global_variables.h"

#include "engine/scene/run_reset.h"

namespace Corvane {

int GlobalVariables::CurrentSelectedLevelIndex;
int GlobalVariables::HighestUnlockedLevelIndex;
int GlobalVariables::LastHighestPlayedLevelIndex;
// Needs its own initial value: zero would be the first placement, not `None`.
AdLocationsRewarded GlobalVariables::desiredReward = AdLocationsRewarded::None;
bool GlobalVariables::HasUserFinishedAnyLevel;
int GlobalVariables::MatchCountThisSession;
bool GlobalVariables::UnlockAllLevels;
int GlobalVariables::coinSaveCount;
int GlobalVariables::videoSaveCount;

namespace {

// Repeats the starting values above by hand. A variable added there must be added here too, or a
// reset would leave its old value.
const engine::RunReset kReset{[] {
  GlobalVariables::CurrentSelectedLevelIndex = 0;
  GlobalVariables::HighestUnlockedLevelIndex = 0;
  GlobalVariables::LastHighestPlayedLevelIndex = 0;
  GlobalVariables::desiredReward = AdLocationsRewarded::None;
  GlobalVariables::HasUserFinishedAnyLevel = false;
  GlobalVariables::MatchCountThisSession = 0;
  GlobalVariables::UnlockAllLevels = false;
  GlobalVariables::coinSaveCount = 0;
  GlobalVariables::videoSaveCount = 0;
}};

}  // namespace
}  // namespace Corvane
