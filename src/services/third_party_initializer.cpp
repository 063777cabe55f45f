/*
 * Brings up the social, ad and analytics services in steps spread over the first moments of a
 * scene. OnCreate starts the social service; Init, on the first frame, begins the analytics check,
 * schedules the ads and starts the product analytics. The last step is a routine that waits for
 * the flag set by the check's callback.
 */
#include "services/third_party_initializer.h"

#include "engine/device/ads.h"
#include "engine/device/analytics.h"
#include "engine/device/log.h"
#include "engine/scene/world.h"
#include "services/analytics/all_analytics_manager.h"
#include "services/ovro_social.h"

using namespace engine;

namespace {

constexpr float kAdsDelaySeconds = 0.12f;
constexpr float kSocialDelaySeconds = 0.1f;

}  // namespace

void ThirdPartyInitializer::OnCreate() { OvroSocial::Initialize(); }

void ThirdPartyInitializer::OnApplicationPause(bool paused) {
  Device<Ads>().SetApplicationPaused(paused);
}

void ThirdPartyInitializer::Init() {
  CheckAnalyticsDependencies();
  InitializeOvroAds();
  Device<ProductAnalytics>().Start();
  Device<EventAnalytics>().SettleDependencyCheck();
  StartRoutine(DelyaedRecordSessionStart());
}

void ThirdPartyInitializer::CheckAnalyticsDependencies() {
  using Status = EventAnalytics::Status;
  // The callback holds its own share of the flag instead of `this`. On failure the flag stays
  // false, and the routine below never gets to report the session.
  Device<EventAnalytics>().StartDependencyCheck([ready = isAnalyticsReady](Status status) {
    if (status == Status::Available) {
      ready->store(true, std::memory_order_release);
    } else {
      Log::Error("Could not resolve all dependencies of the event analytics: Unavailable");
    }
  });
}

void ThirdPartyInitializer::InitializeOvroAds() {
  CallAfter(kAdsDelaySeconds, [this] { InitAds(); });
}

void ThirdPartyInitializer::InitializeOvroSocial() {
  CallAfter(kSocialDelaySeconds, OvroSocial::Initialize);
}

void ThirdPartyInitializer::InitAds() {
  auto& ads = Device<Ads>();
  // APP_KEY must be set by now, 0.12 seconds after Init. The service is started before an
  // interstitial is preloaded from it.
  ads.Start(APP_KEY);
  ads.CheckSetUp();
  ads.PreloadInterstitial();
}

Routine ThirdPartyInitializer::DelyaedRecordSessionStart() {
  // Pairs with the release store in the callback. Polling each frame keeps the recording itself
  // off the callback's thread.
  while (!isAnalyticsReady->load(std::memory_order_acquire)) {
    co_await NextFrame();
  }
  AllAnalyticsManager::instance->RecordSessionStartedEvent();
}
