#pragma once

#include <array>
#include <string>

enum class MatchCategory { ODI, T20, TEST };

/// What a star can ask for. Matches are decided by the run target and by the ball limits of the
/// objective table, never by kind.
enum class ObjectiveType {
  RUN_TARGET,
  RUN_RATE_TARGET,
  BOUNDARY_COUNT,
  SIX_COUNT,
  CONSECUTIVE_BOUNDARY_COUNT,
  CONSECUTIVE_SIX_COUNT,
  MAX_DOTS,
  WIN_WITH_WICKETS_LEFT,
  WIN_WITHOUT_BOUNDARY,
  WIN_ON_LAST_BALL,
  WIN_WITH_BALLS_LEFT,
  NO_LBWS,
  NO_HIT_WICKETS,
  SCORE_WITH_KELDO,
  SCORE_WITH_OTHERS,
  SCORE_AGAINST_SPINNERS,
  SCORE_AGAINST_PACERS,
  SCORE_OVER_X_IN_ANY_OVER,
  SCORE_OVER_X_IN_ANY_OVER_SPINNER,
  SCORE_OVER_X_IN_ANY_OVER_PACER,
  SCORE_WITH_LEFTIES,
  NO_BOUNDARY_ON_LEG,
  NO_BOUNDARY_ON_OFF,
  BOUNDARY_COUNT_WITH_OTHERS,
};

/// One level's match: a run chase that the player joins part-way.
struct LevelDef {
  /// 1 to 50.
  int levelNumber = 0;
  MatchCategory matchCategory = MatchCategory::ODI;
  ObjectiveType star1_matchObjective = ObjectiveType::RUN_TARGET;
  /// The run target.
  int star1_matchObjectiveValue = 0;
  ObjectiveType star2_matchObjective = ObjectiveType::RUN_TARGET;
  int star2_matchObjectiveValue = 0;
  ObjectiveType star3_matchObjective = ObjectiveType::RUN_TARGET;
  int star3_matchObjectiveValue = 0;
  std::string matchName{};
  std::string playerTeamKey{};
  std::string opponentTeamKey{};

  /// The innings, and how it stands when the player takes guard.
  int maxOvers = 0;
  int oversComplete = 0;
  int ballsComplete = 0;
  int currentScore = 0;
  int maxWickets = 0;
  int wicketsLost = 0;

  int matchYear = 0;
  std::string matchDate{};
  bool isMatchHomeGame = false;
  std::string matchPreview{};

  /// Bookkeeping of the record itself. The player's saved progress is in `LevelStats`.
  bool isUnlocked = false;
  bool hasPlayedLevelBefore = false;
  int levelPlayCount = 0;
  std::string successMsg{};
  std::string failureMsg{};
  std::array<bool, 3> achievedObjectives{};
  int starsAchieved = 0;
  int starsAchieved_Temp = 0;
  bool isRewardLevel = false;
  bool rewardClaimed = false;
  int difficulty = 0;

  /// Takes the match from `lvl` and keeps everything from `isUnlocked` on.
  void UpdateLevelDefinition(const LevelDef& lvl);
  void ResetLevelProgress();
  int GetStarsAchievedInLevel() const { return starsAchieved; }
  /// Counts `achievedObjectives` into `starsAchieved_Temp` and keeps the best count.
  void SetStarsAchievedInLevel();
  void ResetObjectivesAchieved() { achievedObjectives = {}; }
  void UnlockLevel() { isUnlocked = true; }

  /// `objectiveNumber` is 1 or 2; any other number means the third star.
  ObjectiveType GetMatchObjective(int objectiveNumber) const;
  int GetMatchObjectiveValue(int objectiveNumber) const;

  std::string Describe() const;
};
