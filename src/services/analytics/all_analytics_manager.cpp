/*
 * Turns things that happen in the game into named analytics events with their entries. The Record
 * methods pass a name and values to Send, which hands them to AnalyticsManager to be sent with the
 * user properties. Events that change progress or balances, such as an unlock, a finished match or
 * coins spent, are followed by RecordUserProperties, so that the profile catches up. The state
 * kept between calls is matchId, which ties a match's completion to the Play tap that began it,
 * and the stored install flag.
 */
#include "services/analytics/all_analytics_manager.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/device/preferences.h"
#include "engine/scene/world.h"
#include "progress/global_variables.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/session_tracker.h"

using namespace engine;

namespace {

using Event = AnalyticsManager;

constexpr const char* kInstallReportedKey = "install";

// AnalyticsManager::instance must be set before anything is recorded, since it is used here
// without a check.
void Send(std::string_view event, const AnalyticsEntries& own = {}) {
  AnalyticsManager::instance->RecordAnalyticsWithUserProperties(event, own);
}

// The pattern arrives as a parameter, so fmt cannot check it at compile time and fmt::runtime is
// needed. A malformed pattern would throw when the event is recorded, so each one must suit a
// single integer.
std::string Numbered(const char* pattern, int number) {
  return fmt::format(fmt::runtime(pattern), number);
}

/// Halves go to the even digit.
double ToHundredths(double value) { return std::nearbyint(value * 100) / 100; }

const char* OnOrOff(bool on) { return on ? "on" : "off"; }

}  // namespace

void AllAnalyticsManager::RecordSessionStartedEvent() {
  Send(Event::SESSION_STARTED);
  // Tried at every session start, and the stored key lets only the first one through.
  RecordInstall();
}

void AllAnalyticsManager::RecordSessionEndedEvent() { Send(Event::SESSION_ENDED); }

void AllAnalyticsManager::RecordInstall() {
  auto& preferences = Device<Preferences>();
  if (preferences.Contains(kInstallReportedKey)) return;
  // The flag is saved before the event is sent, so an interruption between the two can lose the
  // install event but not send it twice.
  preferences.PutInt(kInstallReportedKey, 1);
  preferences.Save();
  Send(Event::INSTALL);
}

void AllAnalyticsManager::SessionTrackerApplicationPause(bool pause) {
  if (pause) {
    RecordSessionEndedEvent();
  } else {
    // Reset before the session is recorded, so that the start event itself is the first to be
    // counted.
    AnalyticsManager::instance->counter = 1;
    RecordSessionStartedEvent();
  }
}

void AllAnalyticsManager::RecordBattingTutorialStart(int level) {
  Send(Numbered(Event::BATTING_STAGE_TUTORIAL_START, level));
}

void AllAnalyticsManager::RecordBattingTutorialEnd(int level, double time) {
  // The level goes into the event's name and the time into its entries. Rounding 0.125 gives 12.5
  // hundredths, then 12, and so 0.12, while 0.375 gives 0.38.
  Send(Numbered(Event::BATTING_STAGE_TUTORIAL_END, level), {{"time", ToHundredths(time)}});
}

void AllAnalyticsManager::RecordDashboardOpen() { Send(Event::DASHBOARD_OPEN); }

void AllAnalyticsManager::RecordLevelUnlock(int level) {
  Send(Numbered(Event::LEVEL_UNLOCKED, level), {{"level", level}});
  RecordUserProperties();
}

void AllAnalyticsManager::RecordLevelClick(int level) {
  Send(Event::LEVEL_CLICK, {{"level", level}});
}

void AllAnalyticsManager::RecordMatchPlayTrigger() { Send(Event::MATCH_PLAY_TRIGGER); }

void AllAnalyticsManager::RecordMatchPlayTapped(int level) {
  // A session id of 7 and a match count of 3 give 7_3. The count must already include this match,
  // or the id would repeat that of the match before.
  matchId = fmt::format("{}_{}", SessionTracker::SessionId,
                        Corvane::GlobalVariables::MatchCountThisSession);
  Send(Event::MATCH_PLAY_TAPPED, {{"level", level}, {"match_id", matchId}});
}

void AllAnalyticsManager::RecordMatchCompleted(int level, int win, int stars) {
  // Read once, so that the second and third events describe the same figures. Unless a source is
  // assigned to matchFigures, they are all zero.
  const MatchFigures figures = matchFigures();
  Send(Event::MATCH_COMPLETED,
       {{"level", level}, {"win", win}, {"stars", stars}, {"match_id", matchId}});
  // The figures are split over two more events, and the shared match_id is what joins them to the
  // first.
  Send(Event::MATCH_COMPLETED_SET_TWO, {{"connections", figures.connections},
                                        {"misses", figures.misses},
                                        {"balls_faced", figures.ballsFaced},
                                        {"match_id", matchId}});
  Send(Event::MATCH_COMPLETED_SET_THREE, {{"wickets_lost", figures.wicketsLost},
                                          {"fours", figures.fours},
                                          {"sixes", figures.sixes},
                                          {"match_id", matchId}});
  // Comes after the three events, so a profile update does not get in between them.
  RecordUserProperties();
}

void AllAnalyticsManager::RecordMatchResultPopup(const std::string& action) {
  Send(Event::MATCH_RESULT_POPUP, {{"action", action}});
}

void AllAnalyticsManager::RecordUmpireDecisionPopup(const std::string& action) {
  Send(Event::UMPIRE_DECISION_POPUP, {{"action", action}});
}

void AllAnalyticsManager::RecordOverChangePopup(const std::string& action) {
  Send(Event::OVER_CHANGE_POPUP, {{"action", action}});
}

void AllAnalyticsManager::RecordSourceCoinsEconomyEvent(const std::string& source, int amount) {
  Send(Event::SOURCE_FREE_COINS, {{"source", source}, {"value", amount}});
  RecordUserProperties();
}

// The out-of-energy popup reports its video reward here, with the lives granted as the amount.
void AllAnalyticsManager::RecordSourceEnergyEconomyEvent(const std::string& source, int amount) {
  Send(Event::SOURCE_FREE_ENERGY, {{"source", source}, {"value", amount}});
  RecordUserProperties();
}

void AllAnalyticsManager::RecordSinkCoinsEconomyEvent(const std::string& spendOn, int amount) {
  Send(Event::SINK_FREE_COINS, {{"spend_on", spendOn}, {"value", amount}});
  RecordUserProperties();
}

void AllAnalyticsManager::RecordSinkEnergyEconomyEvent(const std::string& spendOn, int amount) {
  Send(Event::SINK_FREE_ENERGY, {{"spend_on", spendOn}, {"value", amount}});
  RecordUserProperties();
}

// The popup records this each time it is enabled, whether or not a video is then asked for, so
// triggers can outnumber impressions.
void AllAnalyticsManager::RecordOutOfEnergyTrigger() { Send(Event::OUT_OF_ENERGY_TRIGGER); }

void AllAnalyticsManager::RecordOutOfEnergyImpression() {
  Send(Event::VALUE_OUT_OF_ENERGY_IMPRESSION);
}

void AllAnalyticsManager::RecordOutOfEnergyConversion() {
  Send(Event::VALUE_OUT_OF_ENERGY_CONVERSION);
}

void AllAnalyticsManager::RecordSavewicketImpression() {
  Send(Event::VALUE_SAVE_WICKET_IMPRESSION);
}

void AllAnalyticsManager::RecordSaveWicketConversion() {
  Send(Event::VALUE_SAVE_WICKET_CONVERSION);
}

void AllAnalyticsManager::RecordSettingsClick() { Send(Event::SETTINGS_CLICK); }

void AllAnalyticsManager::RecordSoundToggle(bool toggle) {
  // The state is sent as the text on or off rather than as a boolean.
  Send(Event::SOUND, {{"set_to", OnOrOff(toggle)}});
}

void AllAnalyticsManager::RecordMusicToggle(bool toggle) {
  Send(Event::MUSIC, {{"set_to", OnOrOff(toggle)}});
}

void AllAnalyticsManager::TestAnalyticsEvent() { Send(Event::TEST_ANALYTICS_EVENT); }

void AllAnalyticsManager::RecordUserProperties() {
  // Sends no event of its own; AnalyticsManager decides whether the profile goes out.
  AnalyticsManager::instance->UpdateUserProperties();
}
