#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/bus_component.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/scene_object.h"

class AudioItem;

namespace Corvane {

/// Plays all the game's sound on pooled voices, for the whole run. A clip name has one voice among
/// the effects and one among the music: asking for it again restarts it. Needs a PoolHandler.
class OvroAudioController final : public BusComponent {
 public:
  enum class SoundType { SFX, MUSIC };

  /// The controller, or none.
  static engine::Ref<OvroAudioController> pInstance();

  /// `volume` is 0 to 1.
  void PlaySFX(const engine::AudioClip& audioClip, float volume, bool canLoop);
  void PlayMusic(const engine::AudioClip& audioClip, float volume, bool canLoop);
  void StopSFX(std::string_view clipName) { Stop(sfx_, clipName); }
  void StopMusic(std::string_view clipName) { Stop(music_, clipName); }
  void StopAll();

  /// Both start unmuted and are not stored. A muted sound goes on silently.
  bool pMuteSFX() const { return sfx_.muted; }
  bool pMuteMusic() const { return music_.muted; }
  void pMuteSFX(bool mute) { MuteSFX(mute); }
  void pMuteMusic(bool mute) { MuteMusic(mute); }

 private:
  static constexpr const char* SFX_POOL = "SFX";
  static constexpr const char* MUSIC_POOL = "MUSIC";

  /// The effects or the music.
  struct Channel {
    SoundType type;
    std::string pool;
    /// The voices that sound, oldest first.
    std::vector<engine::Ref<AudioItem>> items;
    bool muted = false;
  };

  void OnCreate() override;
  void MuteSFX(bool mute) { Mute(sfx_, mute); }
  void MuteMusic(bool mute) { Mute(music_, mute); }
  void HandleSoundEnd(const Payload& inAudioItem);

  void Play(Channel& channel, const engine::AudioClip& clip, float volume, bool canLoop) const;
  static void Stop(const Channel& channel, std::string_view clipName);
  static void Mute(Channel& channel, bool mute);

  static inline engine::Ref<OvroAudioController> instance;

  engine::Ref<engine::SceneObject> templateAudioObject;
  Channel sfx_{SoundType::SFX, SFX_POOL};
  Channel music_{SoundType::MUSIC, MUSIC_POOL};
};

}  // namespace Corvane
