#include "platform/sdl/sound.h"

#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <map>
#include <string>
#include <utility>

#include "engine/device/log.h"
#include "platform/sdl/subsystem.h"

namespace platform {
namespace {

/// The clips' own format. Mixing in it and converting the mix spares each clip a slow conversion
/// when it is first played, to three times its size.
constexpr int kSampleRate = 32000;
constexpr int kSpeakers = 1;
constexpr int kNoFormatChanges = 0;
constexpr int kBufferSamples = 512;
constexpr int kChannels = 16;
/// Leaves room for the crowd, the bat and a cheer to sound together without clipping.
constexpr float kHeadroom = 0.75f;

/// The system's sound libraries write pages to the terminal while they look for a card in vain.
class QuietTerminal {
 public:
  QuietTerminal() : terminal_(dup(STDERR_FILENO)) {
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  QuietTerminal(const QuietTerminal&) = delete;
  QuietTerminal& operator=(const QuietTerminal&) = delete;
  ~QuietTerminal() {
    dup2(terminal_, STDERR_FILENO);
    close(terminal_);
  }

 private:
  int terminal_;
};

class MixerOutput final : public engine::AudioOutput {
 public:
  explicit MixerOutput(std::filesystem::path assetFolder)
      : assetFolder_(std::move(assetFolder)),
        open_(audio_.Started() &&
              Mix_OpenAudioDevice(kSampleRate, MIX_DEFAULT_FORMAT, kSpeakers, kBufferSamples,
                                  nullptr, kNoFormatChanges) == 0) {
    if (open_) Mix_AllocateChannels(kChannels);
  }

  ~MixerOutput() override {
    chunks_.clear();
    if (open_) Mix_CloseAudio();
  }

  bool IsOpen() const { return open_; }

  Voice Play(const engine::AudioClip& clip, float volume, bool loop) override {
    const Voice voice = ++lastVoice_;
    Mix_Chunk* chunk = ChunkOf(clip);
    const int channel = Mix_GroupAvailable(-1);
    if (!chunk || channel < 0) return voice;
    voices_.at(channel) = voice;
    // Before the first sample, or a muted sound would begin with a blip.
    SetVolume(voice, volume);
    Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
    return voice;
  }

  void SetVolume(Voice voice, float volume) override {
    const int level = static_cast<int>(std::lround(volume * kHeadroom * MIX_MAX_VOLUME));
    OnChannelOf(voice, [level](int channel) { Mix_Volume(channel, level); });
  }

  void Stop(Voice voice) override { OnChannelOf(voice, Mix_HaltChannel); }

  void SetPaused(bool paused) override { (paused ? Mix_Pause : Mix_Resume)(-1); }

 private:
  using Chunk = std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>;

  Mix_Chunk* ChunkOf(const engine::AudioClip& clip) {
    auto known = chunks_.find(clip.name);
    if (known == chunks_.end()) {
      Chunk chunk(Mix_LoadWAV((assetFolder_ / clip.File()).c_str()), Mix_FreeChunk);
      known = chunks_.emplace(clip.name, std::move(chunk)).first;
    }
    return known->second.get();
  }

  template <class Action>
  void OnChannelOf(Voice voice, const Action& action) const {
    for (int channel = 0; channel < kChannels; ++channel) {
      if (voices_[channel] == voice) action(channel);
    }
  }

  SdlSubsystem audio_{SDL_INIT_AUDIO};
  std::filesystem::path assetFolder_;
  bool open_;
  std::map<std::string, Chunk> chunks_;
  std::array<Voice, kChannels> voices_{};
  Voice lastVoice_ = 0;
};

}  // namespace

std::shared_ptr<engine::AudioOutput> OpenSound(const std::filesystem::path& assetFolder) {
  const QuietTerminal quiet;
  auto output = std::make_shared<MixerOutput>(assetFolder);
  if (output->IsOpen()) return output;
  engine::Log::Warning(std::string("Playing without sound: ") + SDL_GetError());
  return nullptr;
}

}  // namespace platform
