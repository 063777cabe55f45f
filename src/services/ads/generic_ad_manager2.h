#pragma once

#include "engine/scene/component.h"
#include "progress/ad_locations.h"

/// What a rewarded video grants.
enum class RewardTypes { EXTRA_LIFE, ENERGY, DOUBLE_COINS, BAT, NONE };

enum class AdLocationsInterstitial {
  interstitial_overchange,
  interstitial_gameover,
  game_win,
  main_menu,
};

/// Asks the ad service for rewarded videos and announces their rewards on the bus. Play does not
/// pause while one shows.
class GenericAdManager2 : public engine::Component {
 public:
  static inline engine::Ref<GenericAdManager2> Instance;

  /// Set it before asking for a video: it alone decides what a reward publishes. `Save_Wicket`
  /// gives EVENT_AD_SAVE_WICKET_REWARDED, `Extra_Life` EVENT_AD_EXTRA_LIFE_REWARDED, others
  /// nothing.
  AdLocationsRewarded currentPlacement = AdLocationsRewarded::reward_more_energy_game_over;
  /// Of the last video asked for.
  RewardTypes rewardType = RewardTypes::EXTRA_LIFE;

  /// Whether the device can reach the internet, for any location.
  bool IsRewardedVideoAvailable(AdLocationsRewarded location) const;
  /// Does nothing at all without the internet.
  void ShowRewardedAd(AdLocationsRewarded location, RewardTypes type);
  /// A video covers the screen. Its reward, if any, comes in the call that uncovers it.
  bool IsVideoShowing() const;
  void DoTestRewardVideo();

  /// The game shows no interstitials.
  bool IsInterstitialAvailable(AdLocationsInterstitial /*location*/) const { return false; }
  void ShowInterstitialAd(AdLocationsInterstitial location);
  void IncrementInterstitialAdStarterCount() { ++interstitialAdStarterCount; }
  void ResetInterstitialAdStarterCount() { interstitialAdStarterCount = 0; }
  int GetInterstitialAdStarterCount() const { return interstitialAdStarterCount; }

  /// For an ad service that plays its videos outside the game's frames. The local one does not, so
  /// nothing holds the game still for it.
  void PauseGameForAd();
  void ResumeGameAfterAd() const;
  /// Resumes, and forgets the reward type.
  void GiveRewardMethod();

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;

  void RewardedVideoAdRewardedEvent() const;

  float timeScaleBeforePause = 1;
  int interstitialAdStarterCount = 0;
};

/// A developer's button that asks for a test video.
class UiTestRewardAds : public engine::Component {
 public:
  void OnClickRewardAds() { GenericAdManager2::Instance->DoTestRewardVideo(); }
};
