/*
 * Lets a developer push the game into a chosen state from the keyboard or the panel. OnFrame looks
 * up pressed keys in a table and calls the matching method, while the panel's buttons call the
 * public methods. Most actions go straight to the manager concerned; the delivery shortcuts
 * trigger bus events instead, so that the listeners react as they would to any other sender.
 */
#include "services/debug_options.h"

#include <array>
#include <string_view>

#include "core/audio/ovro_audio_controller.h"
#include "core/corvane_utils.h"
#include "core/game_payloads.h"
#include "core/navigation/screen_manager.h"
#include "engine/device/log.h"
#include "progress/global_variables.h"
#include "progress/lives_timer.h"
#include "progress/player_data_manager2.h"
#include "progress/player_pref_wrapper.h"
#include "progress/store_manager.h"
#include "services/ads/generic_ad_manager2.h"

using namespace engine;
using namespace Corvane;
using namespace Corvane::P2;

namespace {

constexpr int kCoinsGiven = 5000;
constexpr float kOutcomeSeconds = 0.3f;
// Repeated entries weigh the draw: of the seven, a wicket and a single run hold two each, and 2, 3
// and 4 hold one each.
constexpr std::array outcomeArray{OutcomePayload::kWicket, 1, 2, 3, 4, 1, OutcomePayload::kWicket};

}  // namespace

void DebugOptions::OnFrame() {
  struct Shortcut {
    std::string_view key;
    void (DebugOptions::*action)();
  };
  static constexpr Shortcut kShortcuts[] = {
      {"D", &DebugOptions::TogglePanel},
      {"S", &DebugOptions::SaveData},
      {"1", &DebugOptions::GiveCoins},
      {"2", &DebugOptions::OpenResultScreen},
      {"3", &DebugOptions::LooseEnergy},
      {"Backspace", &DebugOptions::DeleteProgress},
      {"Q", &DebugOptions::TriggerBothReadyDelivery},
      {"W", &DebugOptions::StartRandomOutcome},
  };
  // The loop does not stop at the first match: with S and Backspace pressed in one frame, the
  // table's order saves first and deletes afterwards.
  for (const auto& [key, action] : kShortcuts) {
    if (World::Current().input.WasKeyPressed(key)) (this->*action)();
  }
}

void DebugOptions::TogglePanel() { debugOptionsPanel->SetShown(!debugOptionsPanel->IsShown()); }

void DebugOptions::SaveData() {
  if (const auto manager = PlayerDataManager2::Instance()) manager->SaveData();
}

void DebugOptions::GiveCoins() {
  Log::Warning("Debug Options, Giving 5000 Coins");
  StoreManager::Give(StoreManager::COINS_ITEM_ID, kCoinsGiven);
}

void DebugOptions::OpenResultScreen() {
  ScreenManager::Instance->ChangeScreen(Screen::GameOver, ScreenType::Additive);
}

// Needs a LivesTimer to exist, as GainEnergy does.
void DebugOptions::LooseEnergy() { LivesTimer::Instance()->SpendLife(); }

// The launch count and the install time are preferences too. The next launch therefore gets
// session number 1, and the install time is stored anew when a profile is next sent.
// SessionTracker's number in memory keeps its value for the rest of this run.
void DebugOptions::DeleteProgress() {
  Log::Warning("Deleting All Data");
  PlayerPrefWrapper::DeletePlayerPrefs();
  // Nothing is saved at quitting, so without this the deletion would not reach the next launch.
  PlayerPrefWrapper::SavePlayerPrefs();
  // A save that can be read is loaded at any launch, so it has to go too.
  if (const auto manager = PlayerDataManager2::Instance()) manager->SetSaveAside();
}

void DebugOptions::TriggerBothReadyDelivery() {
  CorvaneUtils::LogWarning("DebugOptions, TriggerBothReadyDelivery");
  OvroEventHandler::TriggerEvent(EventID::EVENT_BOTH_READY_DELIVERY);
}

// Sends the outcome first and the end of the delivery 0.3 seconds later, so listeners have the
// result before the delivery closes. It is static and touches no member, so the part after the
// wait does not rely on this component.
Routine DebugOptions::GenerateRandomOutcome() {
  CorvaneUtils::LogWarning("DebugOptions, GenerateRandomOutcome");
  const OutcomePayload drawn{outcomeArray[Random::Integer(0, outcomeArray.size())]};
  OvroEventHandler::TriggerEvent(EventID::EVENT_OUTCOME_UPDATE, drawn.ToMap());
  co_await Seconds(kOutcomeSeconds);
  OvroEventHandler::TriggerEvent(EventID::EVENT_END_OF_DELIVERY);
}

void DebugOptions::toggleSoundFxMute() { OvroAudioController::pInstance()->pMuteSFX(true); }

void DebugOptions::GainEnergy() { LivesTimer::Instance()->Refill(); }

void DebugOptions::ShowRewardedAd() {
  constexpr auto kLocation = AdLocationsRewarded::reward_more_energy_main_menu;
  // Without a loaded ad the button leaves a log line and nothing else. The same location is used
  // for the question and for the showing.
  if (!GenericAdManager2::Instance->IsRewardedVideoAvailable(kLocation)) {
    Log::Info("DebugOptions, ShowRewardedAd, Ad not Loaded");
    return;
  }
  Log::Info("DebugOptions, ShowRewardedAd, Ad Loaded");
  GenericAdManager2::Instance->ShowRewardedAd(kLocation, RewardTypes::EXTRA_LIFE);
}

void DebugOptions::ShowInterstitialAd() {
  constexpr auto kLocation = AdLocationsInterstitial::interstitial_gameover;
  if (!GenericAdManager2::Instance->IsInterstitialAvailable(kLocation)) {
    Log::Info("DebugOptions, ShowInterstitialAd,Interstitial Ad not Loaded, showing Backfill");
  }
}

// Sets a flag and leaves HighestUnlockedLevelIndex alone, from which the analytics profile takes
// its level.
void DebugOptions::UnlockAllLevels() { GlobalVariables::UnlockAllLevels = true; }
