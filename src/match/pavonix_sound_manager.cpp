/*
 * Maps the events of a delivery to audio clips, through handlers that the constructor subscribes.
 * The ambience does not depend on those events: it starts when the component is enabled and stops
 * when it is disabled. The public crowd and result sounds can also be asked for directly.
 */
#include "match/pavonix_sound_manager.h"

#include "core/audio/sound_effects.h"
#include "core/game_payloads.h"

namespace Corvane::P2::Onboarding {
namespace {

constexpr float kAmbienceVolume = 0.4f;
constexpr float kRunupVolume = 0.5f;
constexpr float kShotReactionVolume = 0.2f;

}  // namespace

PavonixSoundManager::PavonixSoundManager() {
  using Self = PavonixSoundManager;
  Listen(EventID::EVENT_BOTH_READY_DELIVERY, &Self::Callback_Both_Ready_Delivery);
  Listen(EventID::EVENT_BALL2_CONTACT_WITH_BAT, &Self::Callback_Ball2_Contact_With_Bat);
  // A hit on the body and either ball reaching the end frame share this one handler.
  Listen(EventID::EVENT_BALL2_CONTACT_WITH_BODY, &Self::PlayThump);
  Listen(EventID::EVENT_BALL2_CONTACT_WITH_STUMP, &Self::Callback_Ball2_Contact_With_Stump);
  Listen(EventID::EVENT_BALL2_AT_END_FRAME, &Self::PlayThump);
  Listen(EventID::EVENT_BALL3_AT_END_FRAME, &Self::PlayThump);
  Listen(EventID::EVENT_OUTCOME_UPDATE, &Self::Callback_Outcome_Update);
}

void PavonixSoundManager::StartStadiumAmbienceSound() {
  PlayEffect(stadiumAmbience, kAmbienceVolume, true);
}

// Stops the ambience alone; the effects of single events get no stop call here.
void PavonixSoundManager::StopAllPavonixSounds() { StopEffect(stadiumAmbience); }

void PavonixSoundManager::PlayGameOverUiSound() { PlayEffect(crowdClap); }

void PavonixSoundManager::PlayCrowdDisappointed() { PlayEffect(crowdOh); }

void PavonixSoundManager::PlayCrowdHappy() { PlayEffect(crowd6Reaction); }

void PavonixSoundManager::OnCreate() { Instance = this; }

void PavonixSoundManager::OnEnable() { StartStadiumAmbienceSound(); }

void PavonixSoundManager::OnDisable() { StopAllPavonixSounds(); }

void PavonixSoundManager::Callback_Both_Ready_Delivery() { PlayEffect(bowlerRunup, kRunupVolume); }

void PavonixSoundManager::Callback_Ball2_Contact_With_Bat() {
  PlayEffect(shotSound);
  // Plays on every contact, whatever the runs turn out to be; a six gets its own reaction with the
  // outcome.
  PlayEffect(crowd2_3Reaction, kShotReactionVolume);
}

void PavonixSoundManager::Callback_Ball2_Contact_With_Stump() { PlayEffect(stump); }

void PavonixSoundManager::Callback_Outcome_Update(const Payload& payload) {
  const int outcome = OutcomePayload::From(payload).outcome;
  // Other outcomes, a four for instance, add no crowd sound here.
  if (outcome == 6) PlayCrowdHappy();
  if (outcome == OutcomePayload::kWicket) PlayCrowdDisappointed();
}

void PavonixSoundManager::PlayThump() { PlayEffect(thumpSound); }

}  // namespace Corvane::P2::Onboarding
