/*
 * Stands between the game and the ad service. A caller sets currentPlacement and calls
 * ShowRewardedAd; when the service reports a reward, the manager turns that placement into an
 * event on the bus, and listeners such as the out-of-energy popup grant the reward themselves. The
 * clicked, closed and failed callbacks only write to the log.
 */
#include "services/ads/generic_ad_manager2.h"

#include <string>
#include <utility>

#include "core/corvane_utils.h"
#include "core/ovro_event_handler.h"
#include "core/sole_instance.h"
#include "engine/device/ads.h"
#include "engine/device/device_info.h"
#include "engine/device/log.h"
#include "engine/scene/time_scale.h"

using namespace engine;

namespace {

void RewardedVideoAdClickedEvent(const std::string& placement) {
  CorvaneUtils::Log("RewardedVideoAdClickedEvent: " + placement);
}

void RewardedVideoAdClosedEvent() { Log::Error("RewardedVideoAdClosedEvent"); }

void RewardedVideoAdShowFailedEvent(int errorCode) {
  CorvaneUtils::Log("RewardedVideoAdShowFailedEvent: " + std::to_string(errorCode));
}

}  // namespace

void GenericAdManager2::OnCreate() {
  Log::Warning("GenericAdManager2  OnCreate");
  Corvane::BecomeSoleInstance(Instance, *this);
}

void GenericAdManager2::OnFirstFrame() {
  Device<Ads>().SetHandlers({
      .rewarded = [this](const std::string&) { RewardedVideoAdRewardedEvent(); },
      .clicked = RewardedVideoAdClickedEvent,
      .closed = RewardedVideoAdClosedEvent,
      .showFailed = RewardedVideoAdShowFailedEvent,
  });
}

void GenericAdManager2::OnDestroy() {
  // The handlers hold a pointer to this object, so they must go before it does. The check keeps a
  // manager that is not the current instance from removing the handlers of the one that is.
  if (Instance.Get() == this) Device<Ads>().SetHandlers({});
}

bool GenericAdManager2::IsRewardedVideoAvailable(AdLocationsRewarded /*location*/) const {
  // Only the connection is tested, not whether the service has a video ready.
  return Device<DeviceInfo>().InternetReachability() != Reachability::None;
}

void GenericAdManager2::ShowRewardedAd(AdLocationsRewarded location, RewardTypes type) {
  if (!IsRewardedVideoAvailable(location)) return;
  CorvaneUtils::Log("Showing Rewarded ad");
  // Kept for information: the reward handler below does not read it.
  rewardType = type;
  Device<Ads>().ShowRewardedVideo(PlacementName(location));
}

bool GenericAdManager2::IsVideoShowing() const { return Device<Ads>().IsShowingVideo(); }

void GenericAdManager2::DoTestRewardVideo() {
  ShowRewardedAd(AdLocationsRewarded::test_reward_video, RewardTypes::NONE);
}

void GenericAdManager2::ShowInterstitialAd(AdLocationsInterstitial /*location*/) {
  CorvaneUtils::Log("Showing Interstitial ad");
  // Nothing is shown, but the counter restarts as if an interstitial had been.
  ResetInterstitialAdStarterCount();
}

void GenericAdManager2::PauseGameForAd() {
  CorvaneUtils::Log("Pausing game for ad");
  // Stores the running speed and sets it to 0 in one step. Pair it with one resume: a second pause
  // in a row would store 0, and resuming would then keep the game still.
  timeScaleBeforePause = std::exchange(World::Current().Use<TimeScale>().value, 0.0f);
}

void GenericAdManager2::ResumeGameAfterAd() const {
  CorvaneUtils::Log("Resuming game after ad");
  World::Current().Use<TimeScale>().value = timeScaleBeforePause;
}

void GenericAdManager2::GiveRewardMethod() {
  CorvaneUtils::Log("GenericAdManager2, GiveRewardMethod");
  ResumeGameAfterAd();
  rewardType = RewardTypes::NONE;
}

void GenericAdManager2::RewardedVideoAdRewardedEvent() const {
  CorvaneUtils::Log("RewardedVideoAdRewardedEvent: " +
                    std::string(PlacementName(currentPlacement)));
  // Listeners run inside this call, so lives or a wicket are granted before control returns to the
  // ad service.
  if (currentPlacement == AdLocationsRewarded::Save_Wicket) {
    Corvane::OvroEventHandler::TriggerEvent(EventID::EVENT_AD_SAVE_WICKET_REWARDED);
  } else if (currentPlacement == AdLocationsRewarded::Extra_Life) {
    Corvane::OvroEventHandler::TriggerEvent(EventID::EVENT_AD_EXTRA_LIFE_REWARDED);
  }
}
