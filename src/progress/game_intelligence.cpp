/*
 * Turns launch times and level attempts into a difficulty offset. Creation decides whether this
 * launch opens a new window, `SetSessionStartLevel` then uses that answer to fix the starting
 * level, and `GetDifficultyOffset` measures progress from there. They must run in that order.
 * Window, start level and attempts are kept in preferences so that they outlast a launch.
 */
#include "progress/game_intelligence.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/corvane_utils.h"
#include "core/sole_instance.h"
#include "engine/device/preferences.h"
#include "progress/stored_time.h"

using namespace engine;

namespace Corvane {
namespace {

constexpr int kLevelsPerOffsetStep = 2;
constexpr int kHighestOffset = 5;

template <class... Values>
void Note(fmt::format_string<Values...> pattern, Values&&... values) {
  CorvaneUtils::Log("GameIntelligence, " + fmt::format(pattern, std::forward<Values>(values)...));
}

}  // namespace

void GameIntelligence::OnCreate() {
  if (BecomeSoleInstance(instance, *this)) CheckTime();
}

void GameIntelligence::CheckTime() {
  using Minutes = std::chrono::duration<double, std::chrono::minutes::period>;
  auto& preferences = Device<Preferences>();
  // If no time can be had from the stored text, the default in year 1 stays, and the first launch
  // therefore opens a window.
  lastAppOpenTime = ParseDateTime(preferences.Text(LAST_APP_OPEN_TIME)).value_or(lastAppOpenTime);
  currentAppOpenTime = Device<Calendar>().LocalNow();
  durationSinceLastOpen = Minutes(currentAppOpenTime - lastAppOpenTime).count();
  // Measured from the start of the window, not from the previous launch. With launches at minutes
  // 0, 400 and 800, the one at 400 stays in the window and the one at 800 begins another. Exactly
  // 720 is still the old window.
  hasUserComeAfterResetDuration = durationSinceLastOpen > contentBurnProtectionPeriodInMinutes;
  if (hasUserComeAfterResetDuration) {
    lastAppOpenTime = currentAppOpenTime;
    preferences.PutText(LAST_APP_OPEN_TIME, FormatDateTime(lastAppOpenTime));
    preferences.Save();
  }
  Note(
      "Last App Open Time:{}, Curr App Open Time:{}, durationSinceLastOpen:{}, "
      "hasUserComeAfterResetDuration:{}",
      FormatDateTime(lastAppOpenTime), FormatDateTime(currentAppOpenTime), durationSinceLastOpen,
      hasUserComeAfterResetDuration ? "True" : "False");
}

void GameIntelligence::SetSessionStartLevel(int levelNumber) {
  auto& preferences = Device<Preferences>();
  highestUnlockedLevel = levelNumber;
  if (hasUserComeAfterResetDuration) {
    Note("saving HighestUnlockedLevel as SessionStartLevel, sessionStartLevel:{}", levelNumber);
    sessionStartLevel = levelNumber;
    preferences.PutInt(SESSION_START_LEVEL, sessionStartLevel);
    preferences.Save();
  } else {
    // With no start level saved, the highest unlocked level stands in for it.
    sessionStartLevel = preferences.Int(SESSION_START_LEVEL, levelNumber);
    Note("using saved SessionStartLevel, sessionStartLevel:{}, HighestUnlockedLevel:{}",
         sessionStartLevel, levelNumber);
  }
  highestPlayedLevel = preferences.Int(HIGHEST_PLAYED_LEVEL, highestUnlockedLevel);
  attemptCountOfHighestPlayedUnlockedLevel = preferences.Int(ATTEMPT_COUNT_OF_HIGHEST_PLAYED_LEVEL);
}

int GameIntelligence::GetDifficultyOffset(int currentPlayingLevelNumber) {
  if (currentPlayingLevelNumber < highestPlayedLevel) return 0;
  // Asking for the offset is what counts the attempt and saves it, so call this once per match.
  CountAttempt(currentPlayingLevelNumber);

  const int crossed = currentPlayingLevelNumber - sessionStartLevel;
  if (crossed >= levelCompletionCountToProtect) {
    // From a start at level 10, level 12 gives 2 / 2 = 1, level 15 gives 5 / 2 = 2, and from level
    // 20 on the answer stays 5. This test comes before the one for attempts, so a player who is
    // far ahead gets a positive offset even after many tries.
    const int offset = std::min(crossed / kLevelsPerOffsetStep, kHighestOffset);
    Note("Crossed {} levels, more than {} levels, in {} minutes ,DifficultyOffset:+{}", crossed,
         levelCompletionCountToProtect, contentBurnProtectionPeriodInMinutes, offset);
    return offset;
  }
  // The current attempt is already counted, so the third try at a level is the first to be made
  // easier.
  if (attemptCountOfHighestPlayedUnlockedLevel > levelReattemptCount) {
    Note("After >{} attempts({}) failing to cross level, DifficultyOffset:-1", levelReattemptCount,
         attemptCountOfHighestPlayedUnlockedLevel);
    return -1;
  }
  Note("DifficultyOffset:0");
  return 0;
}

void GameIntelligence::CountAttempt(int levelNumber) {
  int& attempts = attemptCountOfHighestPlayedUnlockedLevel;
  // A level beyond the highest played starts its own count at 1. Lower levels were turned away by
  // the caller, so the other branch is a repeat of the highest one.
  if (levelNumber > highestPlayedLevel) {
    attempts = 1;
    highestPlayedLevel = levelNumber;
    Note(
        "GetDifficultyOffset, HighestUnlockedLevel:{}, LevelNumber:{}, Setting HighestPlayedLevel "
        "as current Level, Resetting Attempt count",
        highestUnlockedLevel, levelNumber);
  } else {
    ++attempts;
    Note(
        "GetDifficultyOffset, HighestPlayedLevel = LevelNumber = {}, Incrementing Attempt Count "
        "to:{}",
        levelNumber, attempts);
  }
  auto& preferences = Device<Preferences>();
  preferences.PutInt(HIGHEST_PLAYED_LEVEL, highestPlayedLevel);
  preferences.PutInt(ATTEMPT_COUNT_OF_HIGHEST_PLAYED_LEVEL, attempts);
  preferences.Save();
}

}  // namespace Corvane
