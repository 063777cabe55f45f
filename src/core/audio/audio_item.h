#pragma once

#include "core/audio/ovro_audio_controller.h"
#include "engine/audio/audio_player.h"

/// One voice of the audio controller, beside an AudioPlayer. It publishes EVENT_SOUND_END when its
/// sound ends or is replaced, and frees itself by hiding.
class AudioItem final : public engine::Component {
 public:
  using SoundType = Corvane::OvroAudioController::SoundType;

  /// Shows the voice and plays `clip` from its beginning.
  void Initialize(const engine::AudioClip& clip, float inVolume, bool canLoop,
                  SoundType inAudioType, bool isMuted);
  void DeInit();
  /// Does nothing on a free voice.
  void Mute(bool canMute);

  SoundType pAudioType() const { return audioType_; }
  const engine::Ref<engine::AudioPlayer>& pAudioSource() const { return audioSource_; }

 private:
  void OnFrame() override;
  void AnnounceEnd();

  bool canStartDisableCountDown = false;
  /// Seconds left of the clip.
  float currentDelta = 0;
  SoundType audioType_ = SoundType::SFX;
  engine::Ref<engine::AudioPlayer> audioSource_;
};
