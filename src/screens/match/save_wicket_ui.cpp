/*
 * Runs the offer from its opening to one of two endings, with the umpire's state as the lock.
 * Opening it prices the coin save and sets the umpire to Checking, the one state in which choices
 * are accepted. Coins or the video's reward event lead to ChangeUmpireAndGrantLife, which takes
 * the wicket back, closes the popup and resumes play. Accepting defeat shows the umpire as Out
 * and, after a short wait, ends the game through GameOverTracker and GameCycleManager.
 */
#include "screens/match/save_wicket_ui.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/corvane_config.h"
#include "core/corvane_utils.h"
#include "core/navigation/screen_manager.h"
#include "engine/device/log.h"
#include "engine/device/toast.h"
#include "match/pavonix_sound_manager.h"
#include "match/scoring/game_cycle_manager.h"
#include "match/scoring/game_over_tracker.h"
#include "match/scoring/score_tracker.h"
#include "progress/global_variables.h"
#include "progress/store_manager.h"
#include "services/ads/generic_ad_manager2.h"
#include "services/analytics/all_analytics_manager.h"

namespace Corvane::P2 {

using namespace engine;

namespace {

constexpr float kNoBallSeconds = 1.5f;
constexpr float kOutSeconds = 0.5f;
constexpr float kLockedAlpha = 0.3f;

int CoinBalance() { return StoreManager::GetBalance(StoreManager::COINS_ITEM_ID); }

}  // namespace

SaveWicketUi::SaveWicketUi() {
  Listen(EventID::EVENT_AD_SAVE_WICKET_REWARDED, &SaveWicketUi::CallbackOnVideoAdCompletion);
}

void SaveWicketUi::OnEnable() {
  SetupTokenButton();
  // Unlocks the choices again, as the umpire may still stand at NoBall or Out from the last time
  // the popup was used.
  SetupUmpire(UmpireTypes::Checking);
  EventUmpireDecisionPopup_Trigger();
}

void SaveWicketUi::ExtraLifeConsumeToken() {
  // The balance is read afresh, because totalTokenCount dates from the opening and coins may have
  // changed since.
  if (IsSettled() || CoinBalance() < requiredTokenCount) return;
  CorvaneUtils::Log(fmt::format("Required - {} total - {}", requiredTokenCount, totalTokenCount));
  // Raises the price of the next save, not of this one: requiredTokenCount was fixed when the
  // popup opened. Video saves have their own counter and leave the price alone.
  ++GlobalVariables::coinSaveCount;
  StoreManager::Take(StoreManager::COINS_ITEM_ID, requiredTokenCount);
  ShowBalance();
  StartRoutine(ChangeUmpireAndGrantLife());
  EventUmpireDecisionPopup_Coins();
  EventSinkFreeCoins(requiredTokenCount);
}

void SaveWicketUi::ExtraLifeConsumeRewardedAd() {
  if (IsSettled()) return;
  AllAnalyticsManager::instance->RecordSavewicketImpression();
  GenericAdManager2& ads = *GenericAdManager2::Instance;
  ads.currentPlacement = AdLocationsRewarded::Save_Wicket;
  ads.ShowRewardedAd(AdLocationsRewarded::Save_Wicket, RewardTypes::EXTRA_LIFE);
  ++GlobalVariables::videoSaveCount;
  EventUmpireDecisionPopup_Video();
  // The reward may have settled the offer before this line, with no video showing any more; that
  // is a success, so no toast is due.
  if (!ads.IsVideoShowing() && !IsSettled()) Device<Toast>().Show("Ad not available");
}

void SaveWicketUi::ExtraLifeAcceptDefeat() {
  if (IsSettled()) return;
  EventUmpireDecisionPopup_Defeat();
  // Settles the offer before the wait, so that a late video reward or a second tap in that half
  // second is ignored.
  SetupUmpire(UmpireTypes::Out);
  if (const auto& sound = Onboarding::PavonixSoundManager::Instance) sound->PlayCrowdDisappointed();
  StartRoutine(ChangeUmpireAndAcceptDefeat());
}

void SaveWicketUi::CallbackOnVideoAdCompletion() {
  // A reward that arrives after coins were paid or defeat was accepted grants nothing and counts
  // as no conversion.
  if (IsSettled()) return;
  StartRoutine(ChangeUmpireAndGrantLife());
  AllAnalyticsManager::instance->RecordSaveWicketConversion();
}

void SaveWicketUi::SetupTokenButton() {
  totalTokenCount = CoinBalance();
  // With the default base of 500 and one coin save already made, this gives 500 * 2 = 1000, unless
  // MAX_SAVE_ME_COST is lower.
  requiredTokenCount = std::clamp(baseTokenCountForSave * (GlobalVariables::coinSaveCount + 1), 0,
                                  CorvaneConfig::MAX_SAVE_ME_COST);
  const bool affordable = totalTokenCount >= requiredTokenCount;
  requiredTokenCountText->text =
      fmt::format("<color={}>{}</color>", affordable ? "#FFFFFF" : "#E30000FF", requiredTokenCount);
  consumeTokenButton->transition = Button::Transition::ColourTint;
  consumeTokenButton->interactable = affordable;
  ShowBalance();
}

void SaveWicketUi::SetupUmpire(UmpireTypes umpireType) {
  umpire_ = umpireType;
  umpireImageChecking->SetShown(umpireType == UmpireTypes::Checking);
  umpireImageNoBall->SetShown(umpireType == UmpireTypes::NoBall);
  umpireImageOut->SetShown(umpireType == UmpireTypes::Out);
  // IsSettled reads umpire_, so this has to follow the assignment above.
  choices->alpha = IsSettled() ? kLockedAlpha : 1;
}

void SaveWicketUi::ShowBalance() {
  totalTokenCountText->text = fmt::format("You have {0}", CoinBalance());
}

Routine SaveWicketUi::ChangeUmpireAndGrantLife() {
  Log::Info(TypeName() + "  ChangeUmpireAndGrantLife");
  SetupUmpire(UmpireTypes::NoBall);
  co_await Seconds(kNoBallSeconds);
  // Taken back before play resumes, so that the next delivery starts from the corrected score.
  ScoreTracker::ReverseWicketLoss();
  // The HUD has to be listening again before the next ball is announced.
  ScreenManager::Instance->CloseLastAdditiveScreen();
  GameCycleManager::ResumeGameplay();
}

Routine SaveWicketUi::ChangeUmpireAndAcceptDefeat() {
  co_await Seconds(kOutSeconds);
  AnnounceEndOfInnings();
}

void SaveWicketUi::AnnounceEndOfInnings() {
  CorvaneUtils::Log("SaveWicketUi,AnnounceEndOfInnings, EVENT_END_OF_INNINGS");
  GameOverTracker::Instance->ForceEndGameFromAcceptDefeat();
  GameCycleManager::Instance->ForceEndGameFromAcceptDefeat();
}

void SaveWicketUi::EventUmpireDecisionPopup_Trigger() {
  AllAnalyticsManager::instance->RecordUmpireDecisionPopup("trigger");
}

void SaveWicketUi::EventUmpireDecisionPopup_Coins() {
  AllAnalyticsManager::instance->RecordUmpireDecisionPopup("coins");
}

void SaveWicketUi::EventUmpireDecisionPopup_Video() {
  AllAnalyticsManager::instance->RecordUmpireDecisionPopup("video");
}

void SaveWicketUi::EventUmpireDecisionPopup_Defeat() {
  AllAnalyticsManager::instance->RecordUmpireDecisionPopup("defeat");
}

void SaveWicketUi::EventSinkFreeCoins(int value) {
  AllAnalyticsManager::instance->RecordSinkCoinsEconomyEvent("wicket", value);
}

}  // namespace Corvane::P2
