/*
 * Gives the service tests a launch like the game's own: a scene with the managers side by side on
 * one object, opened and run on simulated time until the services are up. Launching again within a
 * test acts as a later start on the same data folder, so stored progress and counts carry over.
 */
#pragma once

#include "core/corvane_strings.h"
#include "core/minimise_timer.h"
#include "progress/lives_timer.h"
#include "progress/player_data_manager2.h"
#include "progress/store_manager.h"
#include "services/ads/generic_ad_manager2.h"
#include "services/analytics/all_analytics_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/session_tracker.h"
#include "services/analytics/user_properties.h"
#include "services/third_party_initializer.h"
#include "support/coins.h"
#include "support/launch_test.h"

class ServicesTest : public LaunchTest {
 protected:
  static constexpr const char* kAppKey = "5ec2e7abc";

  /// Opens the init scene with the managers in it, and runs until all the services have started.
  void Launch(bool offline = false) {
    using namespace Corvane;
    Restart(offline);
    world->scenes.Define(CorvaneStrings::InitScene, [this](engine::SceneObject& scene) {
      engine::SceneObject& managers = scene.AddChild("Managers");
      managers.Add<P2::MinimiseTimer>();
      managers.Add<SessionTracker>();
      managers.Add<StoreManager>();
      managers.Add<PlayerDataManager2>();
      managers.Add<LivesTimer>();
      managers.Add<UserProperties>();
      // The flag is read at each call, not copied, so a test can raise the map after the launch.
      managers.Add<AnalyticsManager>().isCareerMapUp = [this] { return careerMapUp; };
      managers.Add<AllAnalyticsManager>();
      managers.Add<GenericAdManager2>();
      managers.Add<ThirdPartyInitializer>().APP_KEY = kAppKey;
    });
    world->scenes.Open(Corvane::CorvaneStrings::InitScene);
    RunSeconds(0.25f);
  }

  // Tests that need the profile held back set this to false before they launch.
  bool careerMapUp = true;
};
