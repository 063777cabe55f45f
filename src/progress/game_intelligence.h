#pragma once

#include "engine/device/calendar.h"
#include "engine/scene/component.h"

namespace Corvane {

/// Watches how the player comes back, in windows of twelve hours, and works out from their pace
/// within a window how much harder or easier the next level ought to be.
class GameIntelligence : public engine::Component {
 public:
  static constexpr int levelCompletionCountToProtect = 2;
  static constexpr int contentBurnProtectionPeriodInMinutes = 720;
  static constexpr int levelReattemptCount = 2;

  static constexpr const char* SESSION_START_LEVEL = "SESSION_START_LEVEL";
  static constexpr const char* ATTEMPT_COUNT_OF_HIGHEST_PLAYED_LEVEL =
      "ATTEMPT_COUNT_OF_HIGHEST_PLAYED_LEVEL";
  static constexpr const char* HIGHEST_PLAYED_LEVEL = "HIGHEST_PLAYED_LEVEL";
  static constexpr const char* LAST_APP_OPEN_TIME = "LAST_APP_OPEN_TIME";

  static inline engine::Ref<GameIntelligence> instance;

  /// When the present window began.
  engine::LocalTime lastAppOpenTime = std::chrono::local_days{std::chrono::year{1} / 1 / 1};
  engine::LocalTime currentAppOpenTime;
  /// Minutes from the start of the window that this launch found.
  double durationSinceLastOpen = 0;
  /// This launch began a new window.
  bool hasUserComeAfterResetDuration = false;

  /// Level numbers, filled by `SetSessionStartLevel`.
  int sessionStartLevel = 0;
  int highestUnlockedLevel = 0;
  int highestPlayedLevel = 0;
  int attemptCountOfHighestPlayedUnlockedLevel = 0;

  /// `levelNumber` is the highest unlocked. A new window starts from it; an old one keeps its
  /// start.
  void SetSessionStartLevel(int levelNumber);

  /// Counts an attempt at that level and answers -1 (stuck) to +5 (racing through). A level below
  /// the highest played answers 0 and counts nothing.
  int GetDifficultyOffset(int currentPlayingLevelNumber);

 private:
  void OnCreate() override;

  void CheckTime();
  void CountAttempt(int levelNumber);
};

}  // namespace Corvane
