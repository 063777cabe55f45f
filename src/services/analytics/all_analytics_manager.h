#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

/// One operation for each thing that the game reports. Each is sent at once through
/// `AnalyticsManager`. Levels are numbers from 1, not indexes.
class AllAnalyticsManager : public engine::Component {
 public:
  /// How the player batted in the match that has just ended.
  struct MatchFigures {
    int connections = 0;
    int misses = 0;
    int ballsFaced = 0;
    int wicketsLost = 0;
    int fours = 0;
    int sixes = 0;
  };

  static inline engine::Ref<AllAnalyticsManager> instance;

  std::function<MatchFigures()> matchFigures = [] { return MatchFigures{}; };

  /// The session id and the match count at the last `RecordMatchPlayTapped`.
  std::string matchId;

  /// Followed by `RecordInstall`, which reports only once for an installation.
  void RecordSessionStartedEvent();
  void RecordSessionEndedEvent();
  void RecordInstall();
  /// A pause ends the session. A return starts a new one, whose events count from 1.
  void SessionTrackerApplicationPause(bool pause);

  void RecordBattingTutorialStart(int level);
  /// `time` is in seconds.
  void RecordBattingTutorialEnd(int level, double time);

  void RecordDashboardOpen();
  void RecordLevelUnlock(int level);
  void RecordLevelClick(int level);
  void RecordMatchPlayTrigger();
  /// Call it once the new match has been counted in `GlobalVariables::MatchCountThisSession`.
  void RecordMatchPlayTapped(int level);
  /// `win` is 1 or 0, and `stars` the level's saved stars. Sends three events.
  void RecordMatchCompleted(int level, int win, int stars);

  void RecordMatchResultPopup(const std::string& action);
  void RecordUmpireDecisionPopup(const std::string& action);
  void RecordOverChangePopup(const std::string& action);

  void RecordSourceCoinsEconomyEvent(const std::string& source, int amount);
  void RecordSourceEnergyEconomyEvent(const std::string& source, int amount);
  void RecordSinkCoinsEconomyEvent(const std::string& spendOn, int amount);
  void RecordSinkEnergyEconomyEvent(const std::string& spendOn, int amount);

  /// An impression is a video asked for, and a conversion its reward.
  void RecordOutOfEnergyTrigger();
  void RecordOutOfEnergyImpression();
  void RecordOutOfEnergyConversion();
  void RecordSavewicketImpression();
  void RecordSaveWicketConversion();

  void RecordSettingsClick();
  void RecordSoundToggle(bool toggle);
  void RecordMusicToggle(bool toggle);

  void TestAnalyticsEvent();

  /// Sends the profile again, once it has been sent for the first time.
  void RecordUserProperties();

 private:
  void OnCreate() override { instance = this; }
};
