/*
 * Plays each clip on a voice from its channel's pool and keeps a list of the voices that sound.
 * Play starts the voice and lists it; when the sound ends or is stopped, the voice's
 * EVENT_SOUND_END leads to HandleSoundEnd, which takes it off the list. Stopping and muting work
 * through that list, so they reach listed voices only.
 */
#include "core/audio/ovro_audio_controller.h"

#include <algorithm>

#include "core/audio/audio_item.h"
#include "core/pool_handler.h"
#include "engine/scene/world.h"

namespace Corvane {

using namespace engine;

namespace {

constexpr const char* kVoiceName = "TemplateAudioSource";

void BuildVoice(SceneObject& voice) {
  voice.Add<AudioPlayer>();
  voice.Add<AudioItem>();
  voice.Hide();
}

}  // namespace

Ref<OvroAudioController> OvroAudioController::pInstance() {
  if (!instance) instance = World::Current().Find<OvroAudioController>();
  return instance;
}

void OvroAudioController::OnCreate() {
  templateAudioObject = World::Current().Instantiate({kVoiceName, BuildVoice}, &Object());
  templateAudioObject->name = kVoiceName;
  ListenUntilDestroyed(EventID::EVENT_SOUND_END, &OvroAudioController::HandleSoundEnd);
  World::Current().scenes.KeepAcrossScenes(pInstance()->Object());
}

void OvroAudioController::PlaySFX(const AudioClip& audioClip, float volume, bool canLoop) {
  Play(sfx_, audioClip, volume, canLoop);
}

void OvroAudioController::PlayMusic(const AudioClip& audioClip, float volume, bool canLoop) {
  Play(music_, audioClip, volume, canLoop);
}

void OvroAudioController::StopAll() {
  for (const Channel* channel : {&sfx_, &music_}) {
    // A copy, since each end notice shortens the list.
    for (const Ref<AudioItem>& item : std::vector(channel->items)) item->DeInit();
  }
}

void OvroAudioController::HandleSoundEnd(const Payload& inAudioItem) {
  auto& item = dynamic_cast<AudioItem&>(*inAudioItem.As<Component*>());
  // The notice carries just the voice, so the voice's own type tells which list holds it.
  std::erase((item.pAudioType() == SoundType::MUSIC ? music_ : sfx_).items, Ref<AudioItem>(item));
}

void OvroAudioController::Play(Channel& channel, const AudioClip& clip, float volume,
                               bool canLoop) const {
  PoolHandler& pools = *PoolHandler::pInstance;
  if (!pools.PoolExists(channel.pool)) pools.CreatePool(channel.pool, 1, *templateAudioObject);
  const Ref item = pools.SpawnElementFromPool(channel.pool, clip.name, true)->Get<AudioItem>();
  // This comes before the listing, because a voice that is still playing announces its end in
  // here, and that notice would remove a fresh entry.
  item->Initialize(clip, volume, canLoop, channel.type, channel.muted);
  // A voice asked for again in the frame between its last sample and its end is still listed.
  std::erase(channel.items, item);
  channel.items.push_back(item);
}

void OvroAudioController::Stop(const Channel& channel, std::string_view clipName) {
  const auto found = std::ranges::find_if(channel.items, [clipName](const Ref<AudioItem>& item) {
    return item->pAudioSource()->clip.name == clipName;
  });
  // The end notice erases the voice from the list, so the iterator must not be used after this
  // call.
  if (found != channel.items.end()) (*found)->DeInit();
}

void OvroAudioController::Mute(Channel& channel, bool mute) {
  // The flag is kept for sounds that start later, which Play gives the same state.
  channel.muted = mute;
  for (const Ref<AudioItem>& item : channel.items) item->Mute(mute);
}

}  // namespace Corvane
