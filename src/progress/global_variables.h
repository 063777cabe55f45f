#pragma once

#include "progress/ad_locations.h"

namespace Corvane {

/// What the running game carries from one scene and screen to the next. None of it is saved: every
/// launch starts with zeros, false and no desired reward.
struct GlobalVariables {
  /// The level being opened or played: its number minus 1.
  static int CurrentSelectedLevelIndex;
  /// How many leading levels have been crossed, 0 to 50. At 50 it is no level's index.
  static int HighestUnlockedLevelIndex;
  static int LastHighestPlayedLevelIndex;
  static constexpr int TotalLevelsInGame = 50;
  static constexpr int LevelsPerMapPage = 5;

  /// The placement that the out-of-energy popup waits for.
  static AdLocationsRewarded desiredReward;
  /// A match has reached its result screen since launch.
  static bool HasUserFinishedAnyLevel;
  /// Matches started since launch.
  static int MatchCountThisSession;
  /// Developer's switch: the map opens any level.
  static bool UnlockAllLevels;

  static constexpr int onboardingStartStage = 1;
  /// The tutorial is complete as soon as this stage starts.
  static constexpr int onboardingMaxStages = 7;

  /// Wickets saved with coins in this match.
  static int coinSaveCount;
  /// Save-wicket videos asked for since launch.
  static int videoSaveCount;
  static constexpr int livesRewardedOnWatchAd = 2;

  /// Seconds of the tutorial camera's two moves in stage 5, and of the pause between them.
  static constexpr float duration5_1 = 1.0f;
  static constexpr float duration5_2 = 1.0f;
  static constexpr float cameraDelay = 0.6f;
};

}  // namespace Corvane
