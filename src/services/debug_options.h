#pragma once

#include "engine/scene/scene_object.h"

/// Developers' shortcuts, which change the game's state directly.
///
///     D          shows or hides the panel     3          loses a life
///     S          saves                        Backspace  deletes every preference and the save
///     1          gives 5000 coins             Q          starts a delivery
///     2          opens the result screen      W          ends one with a random outcome
class DebugOptions : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> debugOptionsPanel;

  void LooseEnergy();
  /// The next launch counts as the first, and starts afresh. The save file is kept under another
  /// name, and nothing more is saved until then.
  void DeleteProgress();
  void TriggerBothReadyDelivery();

  // The panel's buttons.

  /// Mutes, and never unmutes.
  void toggleSoundFxMute();
  void GainEnergy();
  void ShowRewardedAd();
  void ShowInterstitialAd();
  void UnlockAllLevels();

 private:
  void OnFrame() override;

  void TogglePanel();
  void SaveData();
  void GiveCoins();
  void OpenResultScreen();
  void StartRandomOutcome() { StartRoutine(GenerateRandomOutcome()); }
  static engine::Routine GenerateRandomOutcome();
};
