/*
 * Runs the out-of-energy popup as a once-a-second poll of LivesTimer plus a rewarded-video path.
 * The poll either rewrites the countdown or closes the popup as soon as a life can be spent. A
 * watched video comes back as EVENT_AD_EXTRA_LIFE_REWARDED on the bus, where the callback refills
 * lives and reports it. The callback leaves the popup open, and the next poll finds the new life
 * and closes it.
 */
#include "screens/menu/out_of_resource_ui.h"

#include "core/corvane_utils.h"
#include "core/navigation/screen_manager.h"
#include "engine/device/toast.h"
#include "progress/global_variables.h"
#include "progress/lives_timer.h"
#include "services/ads/generic_ad_manager2.h"
#include "services/analytics/all_analytics_manager.h"

namespace Corvane::P2 {

using namespace engine;

OutOfResourceUi::OutOfResourceUi() {
  Listen(EventID::EVENT_AD_EXTRA_LIFE_REWARDED, &OutOfResourceUi::CallbackOnVideoAdCompletion);
}

void OutOfResourceUi::OnEnable() {
  SetupVideoAdButton();
  // The zero delay fills the message at once instead of leaving old text up for the first second.
  CallRepeating(0, 1, [this] { updateTimeLeft(); });
  AllAnalyticsManager::instance->RecordOutOfEnergyTrigger();
}

void OutOfResourceUi::SetupVideoAdButton() {
  if (GenericAdManager2::Instance->IsRewardedVideoAvailable(
          AdLocationsRewarded::reward_more_energy_main_menu)) {
    watchVideoButton->interactable = true;
  }
}

void OutOfResourceUi::updateTimeLeft() {
  const auto lives = LivesTimer::Instance();
  if (lives->CanSpendLife()) {
    CloseOutOfResource();
  } else {
    message->text = "Get more in " + lives->TimeLeftText();
  }
}

void OutOfResourceUi::WatchVideoForReward() {
  GenericAdManager2& ads = *GenericAdManager2::Instance;
  // A second tap during a video must not ask for another or count another impression.
  if (ads.IsVideoShowing()) return;
  if (!ads.IsRewardedVideoAvailable(GlobalVariables::desiredReward)) {
    Device<Toast>().Show("Ad not available");
    return;
  }
  AllAnalyticsManager::instance->RecordOutOfEnergyImpression();
  // This must be set before the request, because the ad manager picks the reward event from
  // currentPlacement and not from the arguments below.
  ads.currentPlacement = AdLocationsRewarded::Extra_Life;
  ads.ShowRewardedAd(AdLocationsRewarded::Extra_Life, RewardTypes::ENERGY);
}

void OutOfResourceUi::CallbackOnVideoAdCompletion() {
  CorvaneUtils::Log("CallbackOnVideoAdCompletion");
  LivesTimer::Instance()->Refill(GlobalVariables::livesRewardedOnWatchAd);
  AllAnalyticsManager::instance->RecordOutOfEnergyConversion();
  AllAnalyticsManager::instance->RecordSourceEnergyEconomyEvent(
      "video_ad", GlobalVariables::livesRewardedOnWatchAd);
  CheckSceneAndContinueIntendedBehaviour();
}

void OutOfResourceUi::CheckSceneAndContinueIntendedBehaviour() {
  if (GlobalVariables::desiredReward == AdLocationsRewarded::reward_more_energy_main_menu) {
    GlobalVariables::desiredReward = AdLocationsRewarded::None;
  }
}

void OutOfResourceUi::CloseOutOfResource() {
  if (GenericAdManager2::Instance->IsVideoShowing()) return;
  ScreenManager::Instance->CloseLastAdditiveScreen();
}

}  // namespace Corvane::P2
