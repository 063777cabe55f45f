#pragma once

#include <optional>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_output.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays one clip at a time, and falls silent when it stops running.
class AudioPlayer final : public Component {
 public:
  /// These three are read by Play.
  AudioClip clip;
  float volume = 1;
  bool loop = false;

  /// From the beginning. Does nothing on a hidden object.
  void Play();
  void Stop();
  /// Judged by game time, so it is the same with and without a sound device.
  bool IsPlaying() const;

  /// A muted sound goes on silently.
  void SetMuted(bool muted);

 private:
  void OnDisable() override { Stop(); }

  bool muted_ = false;
  std::optional<double> startedAt_;
  std::optional<AudioOutput::Voice> voice_;
};

}  // namespace engine
