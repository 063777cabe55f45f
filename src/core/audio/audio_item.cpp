/*
 * Counts a clip's length down frame by frame, then announces the end and hides the voice; a
 * looping sound runs until it is stopped or replaced.
 */
#include "core/audio/audio_item.h"

#include "engine/time/game_time.h"

using namespace engine;

void AudioItem::Initialize(const AudioClip& clip, float inVolume, bool canLoop,
                           SoundType inAudioType, bool isMuted) {
  Object().Show();
  audioType_ = inAudioType;
  if (!audioSource_) {
    audioSource_ = Object().Get<AudioPlayer>();
  } else if (audioSource_->IsPlaying()) {
    AnnounceEnd();
  }
  audioSource_->clip = clip;
  audioSource_->volume = inVolume;
  audioSource_->loop = canLoop;
  audioSource_->SetMuted(isMuted);
  audioSource_->Play();
  currentDelta = clip.length;
  canStartDisableCountDown = !canLoop;
}

void AudioItem::DeInit() {
  AnnounceEnd();
  Object().Hide();
}

void AudioItem::Mute(bool canMute) {
  if (IsRunning()) audioSource_->SetMuted(canMute);
}

void AudioItem::OnFrame() {
  if (!canStartDisableCountDown) return;
  // Tested before the subtraction: a clip two frames long is freed on the third frame, and one of
  // length 0 on the first.
  if (currentDelta <= 0) DeInit();
  currentDelta -= kFrameSeconds;
}

void AudioItem::AnnounceEnd() {
  Corvane::OvroEventHandler::TriggerEvent(EventID::EVENT_SOUND_END, static_cast<Component*>(this));
}
