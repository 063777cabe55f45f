#pragma once

#include "core/bus_component.h"
#include "engine/audio/audio_clip.h"

namespace Corvane::P2::Onboarding {

/// The sound of a match: the stadium's ambience while it runs, and an effect for each event of a
/// delivery. Without an audio controller it is silent.
class PavonixSoundManager : public BusComponent {
 public:
  static inline engine::Ref<PavonixSoundManager> Instance;

  engine::AudioClip crowd2_3Reaction;
  engine::AudioClip crowd6Reaction;
  engine::AudioClip crowdClap;
  engine::AudioClip stadiumAmbience;
  engine::AudioClip crowdOh;
  engine::AudioClip bowlerRunup;
  engine::AudioClip shotSound;
  engine::AudioClip thumpSound;
  engine::AudioClip stump;

  PavonixSoundManager();

  void StartStadiumAmbienceSound();
  void StopAllPavonixSounds();
  /// Applause for the result screen.
  void PlayGameOverUiSound();
  void PlayCrowdDisappointed();
  void PlayCrowdHappy();

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Callback_Both_Ready_Delivery();
  void Callback_Ball2_Contact_With_Bat();
  void Callback_Ball2_Contact_With_Stump();
  void Callback_Outcome_Update(const Payload& payload);
  void PlayThump();
};

}  // namespace Corvane::P2::Onboarding
