#pragma once

#include <functional>
#include <string_view>

#include "engine/device/analytics.h"
#include "engine/scene/component.h"

/// Sends events to both analytics services, and keeps the player's profile up to date. The game
/// records through `AllAnalyticsManager`.
class AnalyticsManager : public engine::Component {
 public:
  /// The events. {0} stands for a stage or level number.
  static constexpr const char* TEST_ANALYTICS_EVENT = "test_analytics_event";
  static constexpr const char* SESSION_STARTED = "session_started";
  static constexpr const char* SESSION_ENDED = "session_ended";
  static constexpr const char* INSTALL = "install";
  static constexpr const char* BATTING_STAGE_TUTORIAL_START = "tutorial_batting_stage_{0}_start";
  static constexpr const char* BATTING_STAGE_TUTORIAL_END = "tutorial_batting_stage_{0}_end";
  static constexpr const char* DASHBOARD_OPEN = "dashboard_open";
  static constexpr const char* LEVEL_UNLOCKED = "level_{0}_unlocked";
  static constexpr const char* MATCH_PLAY_TAPPED = "match_play_tapped";
  static constexpr const char* MATCH_COMPLETED = "match_completed";
  static constexpr const char* MATCH_COMPLETED_SET_TWO = "match_completed_set2";
  static constexpr const char* MATCH_COMPLETED_SET_THREE = "match_completed_set3";
  static constexpr const char* MATCH_RESULT_POPUP = "match_result_popup";
  static constexpr const char* UMPIRE_DECISION_POPUP = "umpire_decision_popup";
  static constexpr const char* MATCH_PLAY_TRIGGER = "match_play_trigger";
  static constexpr const char* OVER_CHANGE_POPUP = "over_change_popup";
  static constexpr const char* SOURCE_FREE_COINS = "source_free_coins";
  static constexpr const char* SOURCE_FREE_ENERGY = "source_free_energy";
  static constexpr const char* SINK_FREE_COINS = "sink_free_coins";
  static constexpr const char* SINK_FREE_ENERGY = "sink_free_energy";
  static constexpr const char* OUT_OF_ENERGY_TRIGGER = "out_of_energy_trigger";
  static constexpr const char* LEVEL_CLICK = "level_click";
  static constexpr const char* VALUE_SAVE_WICKET_IMPRESSION = "value_save_wicket_impression";
  static constexpr const char* VALUE_SAVE_WICKET_CONVERSION = "value_save_wicket_conversion";
  static constexpr const char* VALUE_OUT_OF_ENERGY_IMPRESSION = "value_out_of_energy_impression";
  static constexpr const char* VALUE_OUT_OF_ENERGY_CONVERSION = "value_out_of_energy_conversion";
  static constexpr const char* SETTINGS_CLICK = "settings_click";
  static constexpr const char* SOUND = "sound";
  static constexpr const char* MUSIC = "music";

  static inline engine::Ref<AnalyticsManager> instance;

  /// Whether the career map is up, and so has worked out which level is unlocked.
  std::function<bool()> isCareerMapUp = [] { return false; };

  /// The number that the next event carries; 1 again after each return from a pause.
  int counter = 1;
  /// The profile has been sent once, and may be refreshed.
  bool userPropertiesReadyToSet = false;

  /// Adds the device, session, counter, coins and energy to the event's own entries, and sends it.
  void RecordAnalyticsWithUserProperties(std::string_view key,
                                         const engine::AnalyticsEntries& own = {});
  /// Sends the event as it is and counts it.
  void RecordAnalyticsEvent(std::string_view key, const engine::AnalyticsEntries& parameters,
                            const engine::AnalyticsEntries& properties);

  /// Sends the whole profile.
  void SetUserProperties();
  /// The same, but nothing before the first send.
  void UpdateUserProperties();

 private:
  void OnCreate() override { instance = this; }
  void OnFirstFrame() override { StartRoutine(WaitAndSetUserProperties()); }

  bool IsProfileKnown() const;
  engine::Routine WaitAndSetUserProperties();
};
