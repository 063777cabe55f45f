/*
 * Answers tutorial events with sound. The stage handler stores the stage before it plays anything,
 * because the bat-contact handler later reads it to choose the crowd's reaction. The ambience
 * begins with the greeting and is stopped when the component is disabled.
 */
#include "tutorial/tutorial_sound_manager.h"

#include "core/audio/sound_effects.h"
#include "tutorial/stages.h"

namespace Corvane::P2::Onboarding {

namespace {

constexpr float kAmbienceVolume = 0.4f;
constexpr float kReactionVolume = 0.3f;

}  // namespace

TutorialSoundManager::TutorialSoundManager() {
  using Self = TutorialSoundManager;
  Listen(EventID::TUTORIAL_STAGE_START, &Self::TutorialStageStart_X);
  Listen(EventID::TUTORIAL_BALL2_CONTACT_WITH_BAT, &Self::TutorialBall2ContactWithBat);
}

void TutorialSoundManager::TutorialStageStart_X(const Payload& stageMap) {
  currentStage = Stages::Of(stageMap);
  if (currentStage == Stages::kGreeting) StartStage1();
  // The stages before the first walk are only watched, and earn no chime.
  if (currentStage > Stages::kFirstWalk) PlayStageCompleteSfx();
}

void TutorialSoundManager::TutorialBall2ContactWithBat() const {
  PlayEffect(shotSound);
  // Only a hit in the send-off earns `crowd6Reaction`; a hit in another stage gets
  // `crowd2_3Reaction`. Both play at 0.3, under the ambience's 0.4.
  PlayEffect(currentStage == Stages::kSendOff ? crowd6Reaction : crowd2_3Reaction, kReactionVolume);
}

void TutorialSoundManager::StartStage1() const {
  PlayEffect(stadiumAmbience, kAmbienceVolume, true);
}

void TutorialSoundManager::PlayStageCompleteSfx() const { PlayEffect(stageComplete); }

void TutorialSoundManager::StopAllTutorialSounds() const { StopEffect(stadiumAmbience); }

}  // namespace Corvane::P2::Onboarding
