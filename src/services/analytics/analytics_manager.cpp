/*
 * Builds events and the player's profile from the game's current state and hands them to the
 * analytics services. RecordAnalyticsWithUserProperties adds identity and resources to an event
 * and passes it to RecordAnalyticsEvent, which sends and counts it. The profile goes to
 * ProductAnalytics alone: a routine started on the first frame waits until the store and the level
 * are known, then sends it. That send also lets UpdateUserProperties refresh the profile from then
 * on.
 */
#include "services/analytics/analytics_manager.h"

#include <fmt/core.h>

#include <algorithm>
#include <initializer_list>

#include "core/corvane_strings.h"
#include "core/corvane_utils.h"
#include "engine/device/device_info.h"
#include "engine/device/log.h"
#include "engine/device/preferences.h"
#include "progress/global_variables.h"
#include "progress/lives_timer.h"
#include "progress/player_pref_wrapper.h"
#include "progress/store_manager.h"
#include "progress/stored_time.h"
#include "services/analytics/session_tracker.h"
#include "services/analytics/user_properties.h"

using namespace engine;
using namespace Corvane;

namespace {

/// -1 while there is no store.
int Coins() {
  const bool stocked = StoreManager::instance && StoreManager::StoreInventory;
  return stocked ? StoreManager::GetBalance(StoreManager::COINS_ITEM_ID) : -1;
}

/// 0 until the tutorial is done.
int UnlockedLevelNumber() {
  if (!PlayerPrefWrapper::GetPlayerPrefsBool(PlayerPrefKeys::OnboardingStatus, false)) return 0;
  // Turns an index into a number: index 4 gives level 5. In a game of 20 levels the cap turns
  // index 20 into 20, not 21.
  return std::min(GlobalVariables::HighestUnlockedLevelIndex + 1,
                  GlobalVariables::TotalLevelsInGame);
}

/// The stored time of installation. Without one, `now` is stored.
std::chrono::seconds InstallTime(std::chrono::seconds now) {
  auto& preferences = Device<Preferences>();
  const std::string_view key = PlayerPrefWrapper::KeyText(PlayerPrefKeys::HasInstalled);
  // A text that does not parse counts as none, so it is overwritten below and the installation
  // dates from now.
  if (const auto stored = ParseEpochSeconds(preferences.Text(key))) return *stored;
  preferences.PutText(key, std::to_string(now.count()));
  preferences.Save();
  return now;
}

// Keeps the order of the parts and removes no duplicates: an own entry named like an added one
// stays beside it.
AnalyticsEntries Joined(std::initializer_list<AnalyticsEntries> parts) {
  AnalyticsEntries joined;
  for (const auto& part : parts) joined.insert(joined.end(), part.begin(), part.end());
  return joined;
}

}  // namespace

void AnalyticsManager::RecordAnalyticsWithUserProperties(std::string_view key,
                                                         const AnalyticsEntries& own) {
  // The counter is read before RecordAnalyticsEvent raises it, so the first event carries 1 and
  // the second 2.
  const AnalyticsEntries identity{{"deviceId", Device<DeviceInfo>().UniqueId()},
                                  {"session_id", SessionTracker::SessionId},
                                  {"counter", counter}};
  AnalyticsEntries resources;
  // A balance of 0 is still sent, while the -1 of a missing store leaves the entry out.
  if (const int coins = Coins(); coins >= 0) resources.push_back({"coin", coins});
  if (const auto lives = LivesTimer::Instance()) resources.push_back({"energy", lives->Lives()});

  const AnalyticsEntries properties = Joined({own, identity, resources});
  Log::Info(fmt::format("{} Parameters: {}", key, ToJson(properties)));
  // Both services get the same entries, but identity comes first here and the event's own entries
  // come first in `properties`.
  RecordAnalyticsEvent(key, Joined({identity, own, resources}), properties);
}

void AnalyticsManager::RecordAnalyticsEvent(std::string_view key,
                                            const AnalyticsEntries& parameters,
                                            const AnalyticsEntries& properties) {
  Device<EventAnalytics>().Record(key, parameters);
  Device<ProductAnalytics>().Record(key, properties);
  ++counter;
}

void AnalyticsManager::SetUserProperties() {
  using std::chrono::days;
  const std::chrono::seconds now{CorvaneUtils::GetEpochTime(Device<Calendar>().LocalNow())};
  // On the first call this is `now` itself, which gives 0 days since installation. Later the
  // difference is cut to whole days, so 47 hours give 1, and a clock that was set back gives 0
  // instead of a negative count.
  const std::chrono::seconds installed = InstallTime(now);
  const UserProperties& matches = *UserProperties::Instance();
  const auto lives = LivesTimer::Instance();

  // Unlike an event, the profile keeps its resource entries when their source is missing: coins
  // become -1 and energy 0.
  const AnalyticsEntries profile{
      {"deviceId", Device<DeviceInfo>().UniqueId()},
      {"install_time", std::to_string(installed.count())},
      {"total_sessions_started", SessionTracker::SessionNumber},
      {"total_days_since_install", std::max(duration_cast<days>(now - installed), days{0}).count()},
      {"total_matches_started", matches.GetTotalMatchesPlayed()},
      {"total_matches_won", matches.pTotalMatchesWon()},
      {"total_matches_lost", matches.pTotalMatchesLost()},
      {"current_level_unlocked", UnlockedLevelNumber()},
      {"current_resource_coin", Coins()},
      {"current_resource_energy", lives ? lives->Lives() : 0},
  };
  Log::Info("AnalyticsManager, SetUserProperties, " + ToJson(profile));
  userPropertiesReadyToSet = true;
  Device<ProductAnalytics>().UpdateProfile(profile);
}

void AnalyticsManager::UpdateUserProperties() {
  if (userPropertiesReadyToSet) SetUserProperties();
}

bool AnalyticsManager::IsProfileKnown() const {
  const bool inTutorial = World::Current().scenes.Active().name == CorvaneStrings::OnboardingScene;
  // In the onboarding scene the store's inventory is enough. Elsewhere the career map must be up
  // too, and the default isCareerMapUp answers false until it is replaced.
  return StoreManager::StoreInventory && (inTutorial || isCareerMapUp());
}

Routine AnalyticsManager::WaitAndSetUserProperties() {
  while (!IsProfileKnown()) {
    co_await NextFrame();
  }
  co_await EndOfFrame();
  co_await EndOfFrame();
  SetUserProperties();
}
