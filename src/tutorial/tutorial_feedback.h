#pragma once

#include "core/singleton.h"
#include "engine/audio/audio_clip.h"
#include "engine/graphics/world_text.h"

namespace Corvane {

/// Greets the player in the WorldText of its object during stage 1, and then hides that object.
class TutorialSightScreenController final : public BusComponent {
 public:
  TutorialSightScreenController();

 private:
  void OnCreate() override { text = Object().Get<engine::WorldText>(); }
  void TutorialStageStart_X(const Payload& stageMap);
  void StartStage1() { text->text = "Get Ready\nChamp"; }
  void StartStage2() { Object().Hide(); }

  engine::Ref<engine::WorldText> text;
};

namespace P2::Onboarding {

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

/// Lets the player feel the ball on the bat, and the shot joystick under his thumb.
class TutorialHapticsManager final : public BusComponent {
 public:
  TutorialHapticsManager();

 private:
  void TutorialStageStart_X(const Payload& stageMap);
  void TutorialBall2ContactWithBat() const;
  void EventOnShotJoystickDown() const;

  int currentStage = 0;
};

}  // namespace P2::Onboarding
}  // namespace Corvane
