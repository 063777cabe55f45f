#pragma once

#include "engine/audio/audio_clip.h"

namespace engine {

/// The sound device. A machine without one has none installed, and the game runs silently.
class AudioOutput {
 public:
  /// Names one playing of a clip. It is safe to use after the sound has ended.
  using Voice = int;

  virtual ~AudioOutput() = default;

  /// `volume` is 0 to 1.
  virtual Voice Play(const AudioClip& clip, float volume, bool loop) = 0;
  virtual void SetVolume(Voice voice, float volume) = 0;
  virtual void Stop(Voice voice) = 0;

  /// Holds every voice where it is, while the application is in the background.
  virtual void SetPaused(bool paused) = 0;
};

}  // namespace engine
