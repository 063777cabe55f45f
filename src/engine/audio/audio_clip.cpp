/*
 * Works out how long a sound lasts from its header alone, without reading the samples.
 */
#include "engine/audio/audio_clip.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <string_view>
#include <utility>

#include "engine/device/folders.h"
#include "engine/device/log.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

/// The plain wave header: the format chunk, and the samples right after it.
using WaveHeader = std::array<char, 44>;
constexpr std::size_t kBytesPerSecondAt = 28;
constexpr std::size_t kDataMarkAt = 36;
constexpr std::size_t kDataSizeAt = 40;

std::uint32_t NumberAt(const WaveHeader& header, std::size_t offset) {
  std::uint32_t number = 0;
  // The lowest byte comes first in the file, so the loop runs backwards: 10 27 00 00 in hex gives
  // 0x2710, or 10000. The cast keeps a negative char from spreading its sign over the higher bits.
  for (std::size_t i = 4; i-- > 0;) {
    number = number << 8 | static_cast<std::uint8_t>(header[offset + i]);
  }
  return number;
}

}  // namespace

AudioClip AudioClip::Load(std::string name) {
  AudioClip clip{std::move(name)};
  std::ifstream file(Device<Folders>().assets / clip.File(), std::ios::binary);
  // Zeroed, so that a missing file leaves no data mark and ends in the error branch.
  WaveHeader header{};
  file.read(header.data(), header.size());
  const std::uint32_t bytesPerSecond = NumberAt(header, kBytesPerSecondAt);
  if (std::string_view(&header[kDataMarkAt], 4) == "data" && bytesPerSecond > 0) {
    // 88200 bytes at 44100 a second last 2 s.
    clip.length =
        static_cast<float>(NumberAt(header, kDataSizeAt)) / static_cast<float>(bytesPerSecond);
  } else {
    Log::Error("Cannot read the sound " + clip.File());
  }
  return clip;
}

}  // namespace engine
