#pragma once

#include "core/audio/ovro_audio_controller.h"
#include "engine/audio/audio_clip.h"

/// For scenes that may run without an audio controller, and are then silent.
namespace Corvane {

/// `volume` is 0 to 1.
inline void PlayEffect(const engine::AudioClip& clip, float volume = 1, bool loop = false) {
  if (const auto audio = OvroAudioController::pInstance()) audio->PlaySFX(clip, volume, loop);
}

inline void StopEffect(const engine::AudioClip& clip) {
  if (const auto audio = OvroAudioController::pInstance()) audio->StopSFX(clip.name);
}

}  // namespace Corvane
