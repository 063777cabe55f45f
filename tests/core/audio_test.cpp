/*
 * Tests sound effects and music against a stand-alone output that keeps the name and volume of
 * each voice now sounding. Voices are numbered upwards from 1 and kept in a sorted map, so
 * Sounding() lists them in the order they were started.
 */
#include "core/audio/ovro_audio_controller.h"
#include "core/pool_handler.h"
#include "engine/audio/audio_output.h"
#include "support/world_test.h"

namespace {

using namespace engine;
using Corvane::OvroAudioController;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

struct Speaker : AudioOutput {
  Voice Play(const AudioClip& clip, float volume, bool) override {
    voices[++started] = {clip.name, volume};
    return started;
  }
  // Looking the voice up with at() makes a volume change on a stopped voice throw instead of
  // passing unnoticed.
  void SetVolume(Voice voice, float volume) override { voices.at(voice).second = volume; }
  void Stop(Voice voice) override { voices.erase(voice); }
  void SetPaused(bool) override {}

  std::map<Voice, std::pair<std::string, float>> voices;
  int started = 0;
};

class Audio : public WorldTest {
 protected:
  // Members are set up before this body runs, so the pool and the controller are spawned before
  // the speaker is installed.
  Audio() { devices.Install<AudioOutput>(speaker); }

  std::vector<std::pair<std::string, float>> Sounding() const {
    std::vector<std::pair<std::string, float>> sounding;
    for (const auto& [voice, sound] : speaker->voices) sounding.push_back(sound);
    return sounding;
  }

  const AudioClip crack{"crack", 0.5f};
  const AudioClip crowd{"crowd", 1};
  std::shared_ptr<Speaker> speaker = std::make_shared<Speaker>();
  PoolHandler& pools = Spawn<PoolHandler>();
  OvroAudioController& audio = Spawn<OvroAudioController>();
};

TEST_F(Audio, AClipHasOneVoiceAndVoicesAreReused) {
  audio.PlaySFX(crowd, 0.4f, true);
  audio.PlaySFX(crack, 1, false);
  RunSeconds(0.4f);
  // The first crack would end at 0.5 seconds. Played again at 0.4, it lasts until 0.9, so at 0.8 a
  // single crack sounds, at the new volume.
  audio.PlaySFX(crack, 0.5f, false);
  RunSeconds(0.4f);
  EXPECT_THAT(Sounding(), ElementsAre(Pair("crowd", 0.4f), Pair("crack", 0.5f)));
  RunSeconds(2);
  EXPECT_THAT(Sounding(), ElementsAre(Pair("crowd", 0.4f)));
  EXPECT_EQ(CountOf(EventID::EVENT_SOUND_END), 2);

  audio.PlaySFX({"thump", 1}, 1, false);
  // The thump takes over the object the crack has finished with, so there are still two.
  EXPECT_EQ(pools.Object().Children().size(), 2u);
  audio.StopSFX("crowd");
  audio.StopSFX("silence");
  EXPECT_THAT(Sounding(), ElementsAre(Pair("thump", 1)));
  pools.DeSpawnPool("SFX");
  EXPECT_THAT(Sounding(), IsEmpty());
}

TEST_F(Audio, EffectsAndMusicAreMutedApart) {
  audio.PlaySFX(crowd, 0.4f, true);
  audio.PlayMusic(crowd, 0.8f, true);
  audio.pMuteSFX(true);
  audio.PlaySFX(crack, 1, false);
  // Muting sets volumes to 0 but keeps the voices, so unmuting can bring back 0.4 and also 1 for
  // the crack that started while muted.
  EXPECT_THAT(Sounding(), ElementsAre(Pair("crowd", 0), Pair("crowd", 0.8f), Pair("crack", 0)));
  audio.pMuteSFX(false);
  audio.pMuteMusic(true);
  EXPECT_THAT(Sounding(), ElementsAre(Pair("crowd", 0.4f), Pair("crowd", 0), Pair("crack", 1)));
  audio.StopAll();
  EXPECT_THAT(Sounding(), IsEmpty());
}

}  // namespace
