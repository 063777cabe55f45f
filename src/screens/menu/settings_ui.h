#pragma once

#include <string_view>

#include "core/singleton.h"
#include "engine/ui/button.h"

namespace Corvane::P2 {

/// The popup that switches sound effects and music on and off. A change is stored at once.
class SettingsUi final : public Singleton<SettingsUi> {
 public:
  engine::Ref<engine::Toggle> soundToggle;
  engine::Ref<engine::Toggle> musicToggle;

  /// Both do nothing, and record nothing, for the state that already holds.
  static void OnToggleSound(bool isOn);
  static void OnToggleMusic(bool isOn);
  static void CloseSettings();

 private:
  void OnEnable() override { UpdateToCurrentSettings(); }

  void UpdateToCurrentSettings();
  static void ToggleVolume(bool isOn, bool isSFX, std::string_view PlayerPrefsString);
};

/// Gives the audio controller the stored settings at launch, before anything has sounded.
class StoredSoundSettings final : public engine::Component {
  void OnFirstFrame() override;
};

}  // namespace Corvane::P2
