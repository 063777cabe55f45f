/*
 * Adds the manager objects to a scene in two groups, progress and services, and connects them to
 * their data. The player's data gets its level lists from asset files. The analytics components
 * get plain functions that read the menu and the score at the time they are called.
 */
#include "content/managers/managers.h"

#include <cstdlib>
#include <string>

#include "content/read_asset.h"
#include "match/scoring/score_tracker.h"
#include "progress/game_intelligence.h"
#include "progress/lives_timer.h"
#include "progress/player_data_manager2.h"
#include "progress/save/owed_writes.h"
#include "progress/store_manager.h"
#include "screens/menu/career_map_ui.h"
#include "services/ads/generic_ad_manager2.h"
#include "services/analytics/all_analytics_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/session_tracker.h"
#include "services/analytics/user_properties.h"
#include "services/stock_notifications.h"
#include "services/third_party_initializer.h"

using namespace engine;
using namespace Corvane;

namespace content {
namespace {

constexpr const char* kAdKeyVariable = "PAVONIX_AD_APP_KEY";

// Searches the current world on each call, so no pointer to a map that has since gone is kept.
bool IsCareerMapUp() { return World::Current().Find<P2::CareerMapUi>() != nullptr; }

// Copies the running counters of ScoreTracker, so the result does not change as play goes on.
AllAnalyticsManager::MatchFigures CurrentMatchFigures() {
  return {.connections = ScoreTracker::connection_Count,
          .misses = ScoreTracker::miss_Count,
          .ballsFaced = ScoreTracker::GetTotalBallsDelivered(),
          .wicketsLost = ScoreTracker::out_Count,
          .fours = ScoreTracker::four_Count,
          .sixes = ScoreTracker::six_Count};
}

}  // namespace

void AddProgressManagers(SceneObject& scene) {
  scene.AddChild("SessionTracker").Add<SessionTracker>();
  scene.AddChild("StoreManager").Add<StoreManager>();

  auto& playerData = scene.AddChild("PlayerDataManager").Add<PlayerDataManager2>();
  // The lists arrive after Add has returned, so nothing that runs inside Add can use them. If a
  // parse throws, the objects added so far stay in the scene and the later ones are not added.
  playerData._levelDataHolder = LevelDataHolder::Parse(ReadAsset("levels/levels.json"));
  playerData._levelRewardDataHolder =
      LevelRewardDataHolder::Parse(ReadAsset("levels/rewards.json"));

  scene.AddChild("GameIntelligence").Add<GameIntelligence>();
  scene.AddChild("LivesTimer").Add<LivesTimer>();
  scene.AddChild("OwedWrites").Add<OwedWrites>();
}

void AddServiceManagers(SceneObject& scene) {
  SceneObject& analytics = scene.AddChild("Analytics");
  analytics.Add<UserProperties>();
  analytics.Add<AnalyticsManager>().isCareerMapUp = IsCareerMapUp;
  analytics.Add<AllAnalyticsManager>().matchFigures = CurrentMatchFigures;
  analytics.Add<StockNotifications>();

  scene.AddChild("AdManager").Add<GenericAdManager2>();

  auto& startUp = scene.AddChild("ThirdPartyInitializer").Add<ThirdPartyInitializer>();
  // Without the variable, APP_KEY keeps the value it was built with. A variable that is set but
  // empty still replaces it.
  if (const char* key = std::getenv(kAdKeyVariable)) startUp.APP_KEY = key;
}

}  // namespace content
