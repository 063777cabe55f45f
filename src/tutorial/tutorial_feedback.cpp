/*
 * Gives the tutorial its greeting text, sounds and haptics, all driven by events. Stage starts
 * show and later hide the greeting, start the crowd and ring the chime; bat contacts play the
 * shot, a crowd reaction and a haptic pattern. The sound and haptics managers store the number of
 * the stage at its start, because their contact handlers take no payload and choose by that
 * number.
 */
#include "tutorial/tutorial_feedback.h"

#include "core/audio/sound_effects.h"
#include "engine/device/haptics.h"
#include "tutorial/stages.h"

namespace Corvane {

using namespace engine;

TutorialSightScreenController::TutorialSightScreenController() {
  Listen(EventID::TUTORIAL_STAGE_START, &TutorialSightScreenController::TutorialStageStart_X);
}

void TutorialSightScreenController::TutorialStageStart_X(const Payload& stageMap) {
  const int stage = Stages::Of(stageMap);
  if (stage == Stages::kGreeting) StartStage1();
  if (stage == Stages::kMeetTheBatsman) StartStage2();
}

namespace P2::Onboarding {
namespace {

constexpr float kAmbienceVolume = 0.4F;
constexpr float kReactionVolume = 0.3F;

}  // namespace

TutorialSoundManager::TutorialSoundManager() {
  using Self = TutorialSoundManager;
  Listen(EventID::TUTORIAL_STAGE_START, &Self::TutorialStageStart_X);
  Listen(EventID::TUTORIAL_BALL2_CONTACT_WITH_BAT, &Self::TutorialBall2ContactWithBat);
}

// The chime for a finished task rings at the next start: stage 4 rings for the first walk, and
// stage 7 for the second shot.
void TutorialSoundManager::TutorialStageStart_X(const Payload& stageMap) {
  currentStage = Stages::Of(stageMap);
  if (currentStage == Stages::kGreeting) StartStage1();
  // The stages before the first walk are only watched, and earn no chime.
  if (currentStage > Stages::kFirstWalk) PlayStageCompleteSfx();
}

void TutorialSoundManager::TutorialBall2ContactWithBat() const {
  PlayEffect(shotSound);
  // The last stage gets crowd6Reaction and the earlier ones crowd2_3Reaction, both at 0.3, while
  // the shot keeps the default volume.
  PlayEffect(currentStage == Stages::kSendOff ? crowd6Reaction : crowd2_3Reaction, kReactionVolume);
}

void TutorialSoundManager::StartStage1() const {
  PlayEffect(stadiumAmbience, kAmbienceVolume, true);
}

void TutorialSoundManager::PlayStageCompleteSfx() const { PlayEffect(stageComplete); }

// Must name the clip that StartStage1 plays; OnDisable calls it.
void TutorialSoundManager::StopAllTutorialSounds() const { StopEffect(stadiumAmbience); }

TutorialHapticsManager::TutorialHapticsManager() {
  using Self = TutorialHapticsManager;
  Listen(EventID::TUTORIAL_STAGE_START, &Self::TutorialStageStart_X);
  Listen(EventID::TUTORIAL_BALL2_CONTACT_WITH_BAT, &Self::TutorialBall2ContactWithBat);
  Listen(EventID::EVENT_ON_SHOT_JOYSTICK_DOWN, &Self::EventOnShotJoystickDown);
}

void TutorialHapticsManager::TutorialStageStart_X(const Payload& stageMap) {
  currentStage = Stages::Of(stageMap);
}

void TutorialHapticsManager::TutorialBall2ContactWithBat() const {
  // Stages 5 and 6 play a rigid impact and stage 7 a medium one; in other stages a contact is not
  // felt.
  if (Stages::TeachesAShot(currentStage)) Device<Haptics>().Play(HapticPattern::RigidImpact);
  if (currentStage == Stages::kSendOff) Device<Haptics>().Play(HapticPattern::MediumImpact);
}

void TutorialHapticsManager::EventOnShotJoystickDown() const {
  Device<Haptics>().Play(HapticPattern::Selection);
}

}  // namespace P2::Onboarding
}  // namespace Corvane
