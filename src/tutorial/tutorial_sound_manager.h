#pragma once

#include "core/singleton.h"
#include "engine/audio/audio_clip.h"

namespace Corvane::P2::Onboarding {

/// The sound of the tutorial: the crowd throughout, a chime for each task done, and the shots.
/// Without an audio controller it is silent.
class TutorialSoundManager final : public Singleton<TutorialSoundManager> {
 public:
  /// It is stopped by name after the first match has begun, so it must not be the match's clip.
  engine::AudioClip stadiumAmbience;
  engine::AudioClip crowd2_3Reaction;
  engine::AudioClip crowd6Reaction;
  engine::AudioClip shotSound;
  engine::AudioClip stageComplete;

  TutorialSoundManager();

 private:
  void OnDisable() override { StopAllTutorialSounds(); }

  void TutorialStageStart_X(const Payload& stageMap);
  void TutorialBall2ContactWithBat() const;

  void StartStage1() const;
  void PlayStageCompleteSfx() const;
  void StopAllTutorialSounds() const;

  int currentStage = 0;
};

}  // namespace Corvane::P2::Onboarding
