/*
 * Checks which sounds and which haptic patterns answer the events of a match. A recording audio
 * output writes each Play call into a string, so a test can publish one event and compare what was
 * heard since the string was last cleared. The haptics test uses the same events but spawns no
 * audio controller.
 */
#include <fmt/format.h>

#include <string>
#include <utility>
#include <vector>

#include "core/audio/ovro_audio_controller.h"
#include "core/game_payloads.h"
#include "core/pool_handler.h"
#include "engine/audio/audio_output.h"
#include "match/haptics_manager.h"
#include "match/pavonix_sound_manager.h"
#include "support/world_test.h"

namespace Corvane::P2 {
namespace {

using namespace engine;
using Onboarding::PavonixSoundManager;
using testing::ElementsAre;

struct Transcript : AudioOutput {
  Voice Play(const AudioClip& clip, float volume, bool loop) override {
    heard += fmt::format("{} {}{};", clip.name, volume, loop ? " looped" : "");
    names.push_back(clip.name);
    // A voice is the clip's position in names counted from 1, so Stop subtracts 1 to find the
    // name. names must keep its entries even when heard is cleared, or voices still playing would
    // point at the wrong clip.
    return static_cast<Voice>(names.size());
  }
  void Stop(Voice voice) override { lastStopped = names.at(voice - 1); }
  void SetVolume(Voice, float) override {}
  void SetPaused(bool) override {}

  std::string heard;
  std::string lastStopped;
  std::vector<std::string> names;
};

using MatchFeedback = WorldTest;

TEST_F(MatchFeedback, EachEventHasItsSoundOverAnAmbienceThatEndsWithTheMatch) {
  const auto speaker = std::make_shared<Transcript>();
  // Has to come before the spawns: no frame runs until the first expectation, so the ambience is
  // played while the sound manager is being spawned.
  devices.Install<AudioOutput>(speaker);
  Spawn<PoolHandler>();
  Spawn<OvroAudioController>();
  auto& sound = Spawn<PavonixSoundManager>([](PavonixSoundManager& wired) {
    wired.stadiumAmbience = {"ambience", 1};
    wired.bowlerRunup = {"run-up", 1};
    wired.shotSound = {"shot", 1};
    wired.crowd2_3Reaction = {"murmur", 1};
    wired.crowd6Reaction = {"cheer", 1};
    wired.crowdOh = {"groan", 1};
    wired.stump = {"stump", 1};
  });
  EXPECT_EQ(speaker->heard, "ambience 0.4 looped;");

  const std::tuple<EventID, Payload, std::string> cases[] = {
      {EventID::EVENT_BOTH_READY_DELIVERY, {}, "run-up 0.5;"},
      {EventID::EVENT_BALL2_CONTACT_WITH_BAT, {}, "shot 1;murmur 0.2;"},
      {EventID::EVENT_BALL2_CONTACT_WITH_STUMP, {}, "stump 1;"},
      {EventID::EVENT_OUTCOME_UPDATE, OutcomePayload{4}.ToMap(), ""},
      {EventID::EVENT_OUTCOME_UPDATE, OutcomePayload{6}.ToMap(), "cheer 1;"},
      {EventID::EVENT_OUTCOME_UPDATE, OutcomePayload{OutcomePayload::kWicket}.ToMap(), "groan 1;"},
  };
  for (const auto& [event, payload, heard] : cases) {
    // Without this the string would still hold the ambience and the sounds of earlier cases. A
    // four is expected to add nothing, so its case compares with an empty string.
    speaker->heard.clear();
    Publish(event, payload);
    EXPECT_EQ(speaker->heard, heard);
  }

  sound.Object().Destroy();
  EXPECT_EQ(speaker->lastStopped, "ambience");
}

TEST_F(MatchFeedback, HapticsPlayAlsoWhereThereIsNoAudioController) {
  Spawn<PavonixSoundManager>();
  Spawn<HapticsManager>();
  Publish(EventID::EVENT_ON_SHOT_JOYSTICK_DOWN);
  Publish(EventID::EVENT_BALL2_CONTACT_WITH_BAT);
  EXPECT_THAT(haptics->played, ElementsAre(HapticPattern::Selection, HapticPattern::MediumImpact));
}

}  // namespace
}  // namespace Corvane::P2
