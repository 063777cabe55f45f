/*
 * Keeps three things in step: the toggles, the mute flags of OvroAudioController and the values
 * stored in Preferences. Opening the popup copies stored values to the toggles and then to the
 * audio, while a player's change goes through ToggleVolume to both audio and storage.
 * StoredSoundSettings applies the same stored values without the popup.
 */
#include "screens/menu/settings_ui.h"

#include "core/audio/ovro_audio_controller.h"
#include "core/navigation/screen_manager.h"
#include "engine/device/preferences.h"
#include "services/analytics/all_analytics_manager.h"

namespace Corvane::P2 {

using namespace engine;

namespace {

constexpr std::string_view kSoundKey = "SoundStatus";
constexpr std::string_view kMusicKey = "MusicStatus";

// A key that was never stored reads as 1, so sound and music start switched on.
bool IsStoredOn(std::string_view key) { return Device<Preferences>().Int(key, 1) == 1; }

}  // namespace

void SettingsUi::UpdateToCurrentSettings() {
  soundToggle->SetOn(IsStoredOn(kSoundKey));
  musicToggle->SetOn(IsStoredOn(kMusicKey));
  ToggleVolume(soundToggle->IsOn(), true, kSoundKey);
  ToggleVolume(musicToggle->IsOn(), false, kMusicKey);
}

void SettingsUi::ToggleVolume(bool isOn, bool isSFX, std::string_view PlayerPrefsString) {
  const auto audio = OvroAudioController::pInstance();
  if (isSFX) {
    audio->pMuteSFX(!isOn);
  } else {
    audio->pMuteMusic(!isOn);
  }
  auto& preferences = Device<Preferences>();
  preferences.PutInt(PlayerPrefsString, isOn ? 1 : 0);
  preferences.Save();
}

void SettingsUi::OnToggleSound(bool isOn) {
  // The flags have opposite senses, so being equal means a real change: on while muted goes ahead,
  // on while not muted returns.
  if (isOn != OvroAudioController::pInstance()->pMuteSFX()) return;
  ToggleVolume(isOn, true, kSoundKey);
  AllAnalyticsManager::instance->RecordSoundToggle(isOn);
}

void SettingsUi::OnToggleMusic(bool isOn) {
  if (isOn != OvroAudioController::pInstance()->pMuteMusic()) return;
  ToggleVolume(isOn, false, kMusicKey);
  AllAnalyticsManager::instance->RecordMusicToggle(isOn);
}

void SettingsUi::CloseSettings() { ScreenManager::Instance->CloseLastAdditiveScreen(); }

void StoredSoundSettings::OnFirstFrame() {
  const auto audio = OvroAudioController::pInstance();
  audio->pMuteSFX(!IsStoredOn(kSoundKey));
  audio->pMuteMusic(!IsStoredOn(kMusicKey));
}

}  // namespace Corvane::P2
