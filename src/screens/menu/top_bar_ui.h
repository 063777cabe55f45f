#pragma once

#include <string>

#include "core/singleton.h"
#include "engine/ui/ui_graphics.h"
#include "engine/ui/ui_tweens.h"

namespace Corvane::P2 {

/// The coins, the energy and, while the energy is not full, a panel that counts down to the next.
class TopBarUi final : public Singleton<TopBarUi> {
 public:
  /// The timer panel's anchored position when tucked in, where it begins, and when slid out.
  static constexpr engine::Vec2 timerHolderStartPos{-320, -40};
  static constexpr engine::Vec2 timerHolderEndPos{-320, -110};

  engine::Ref<engine::UiText> coinCount;
  engine::Ref<engine::UiText> currentLifeText;
  engine::Ref<engine::UiText> lifeTimerText;
  engine::Ref<engine::UiRect> timerHolder;

  static void OpenSettings();
  /// For developers.
  static void OnClickLoseEnergy();
  /// The game never hands out unlimited lives.
  static bool isUnlimitedLives() { return false; }

 private:
  void OnEnable() override;
  void OnFirstFrame() override;
  void OnDisable() override;

  void StoreManager_OnStoreGiveCallback() { UpdateCoinCount(); }
  void OnEnergyChanged(const std::string& currentEnergyCount);

  void UpdateCoinCount();
  void UpdateEnergyCountAndTimer();
  static std::string GetCurrentLivesMsg();
  void SetupTweens();
  void ToggleEnergyTimerDisplay(const std::string& currentEnergyCount);
  void ShowEnergyTimer();
  void HideEnergyTimer();

  engine::Tween showTween;
  engine::Tween hideTween;
};

}  // namespace Corvane::P2
