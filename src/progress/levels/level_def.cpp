/*
 * Copies match definitions between level records, keeps star results and looks up objectives by
 * star number. One list of fields decides what counts as the match, and so what an update
 * overwrites.
 */
#include "progress/levels/level_def.h"

#include <fmt/core.h>

#include <algorithm>
#include <tuple>

namespace {

// Ties references, not copies, so assigning one result to another writes through to the level.
// Being a template, it serves both the const source and the target. A match field left out here
// would keep its old value on an update.
template <class Level>
auto MatchFields(Level& level) {
  return std::tie(level.levelNumber, level.matchCategory, level.star1_matchObjective,
                  level.star1_matchObjectiveValue, level.star2_matchObjective,
                  level.star2_matchObjectiveValue, level.star3_matchObjective,
                  level.star3_matchObjectiveValue, level.matchName, level.playerTeamKey,
                  level.opponentTeamKey, level.maxOvers, level.oversComplete, level.ballsComplete,
                  level.currentScore, level.maxWickets, level.wicketsLost, level.matchYear,
                  level.matchDate, level.isMatchHomeGame, level.matchPreview);
}

}  // namespace

void LevelDef::UpdateLevelDefinition(const LevelDef& lvl) { MatchFields(*this) = MatchFields(lvl); }

void LevelDef::ResetLevelProgress() {
  hasPlayedLevelBefore = false;
  levelPlayCount = 0;
  rewardClaimed = false;
}

void LevelDef::SetStarsAchievedInLevel() {
  starsAchieved_Temp = static_cast<int>(std::ranges::count(achievedObjectives, true));
  // The best result never drops: with objectives true, false, true the count is 2, and an earlier
  // 3 stays.
  starsAchieved = std::max(starsAchieved, starsAchieved_Temp);
}

ObjectiveType LevelDef::GetMatchObjective(int objectiveNumber) const {
  if (objectiveNumber == 1) return star1_matchObjective;
  return objectiveNumber == 2 ? star2_matchObjective : star3_matchObjective;
}

// Must choose stars exactly as `GetMatchObjective` does, or an objective would be paired with
// another star's value.
int LevelDef::GetMatchObjectiveValue(int objectiveNumber) const {
  if (objectiveNumber == 1) return star1_matchObjectiveValue;
  return objectiveNumber == 2 ? star2_matchObjectiveValue : star3_matchObjectiveValue;
}

std::string LevelDef::Describe() const {
  return fmt::format(
      "[LevelMaker: levelNumber={}, matchName={}, playerTeamKey={}, opponentTeamKey={}]",
      levelNumber, matchName, playerTeamKey, opponentTeamKey);
}
