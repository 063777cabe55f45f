/*
 * Keeps the start in game time, which decides whether a sound is playing, apart from the device's
 * voice, which exists only if a device is installed.
 */
#include "engine/audio/audio_player.h"

#include "engine/scene/world.h"

namespace engine {

void AudioPlayer::Play() {
  Stop();
  if (!Object().IsActive()) return;
  startedAt_ = GameTime();
  if (auto* output = FindDevice<AudioOutput>()) {
    // A muted sound still gets a voice, so unmuting can bring it in midway.
    voice_ = output->Play(clip, muted_ ? 0 : volume, loop);
  }
}

void AudioPlayer::Stop() {
  if (voice_) Device<AudioOutput>().Stop(*voice_);
  voice_.reset();
  startedAt_.reset();
}

bool AudioPlayer::IsPlaying() const {
  return startedAt_ && (loop || GameTime() - *startedAt_ < clip.length);
}

void AudioPlayer::SetMuted(bool muted) {
  muted_ = muted;
  if (voice_) Device<AudioOutput>().SetVolume(*voice_, muted ? 0 : volume);
}

}  // namespace engine
