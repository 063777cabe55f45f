#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/graphics/image.h"

struct WebPAnimDecoder;

namespace engine {

/// An animated WebP file, decoded only as far as its frames are asked for.
class VideoClip {
 public:
  /// Throws std::runtime_error if the file is missing or is no such video.
  explicit VideoClip(const std::filesystem::path& file);

  float Seconds() const { return static_cast<float>(frameEnds_.back()) / 1000; }

  /// The frame that shows at that time, or the last one; the same object for as long as it shows.
  /// Null if the very first frame is damaged.
  std::shared_ptr<const Image> FrameAt(float seconds);

 private:
  std::vector<std::uint8_t> bytes_;
  std::unique_ptr<WebPAnimDecoder, void (*)(WebPAnimDecoder*)> decoder_;
  /// Milliseconds from the start.
  std::vector<int> frameEnds_;
  std::size_t framesDecoded_ = 0;
  std::shared_ptr<const Image> frame_;
};

}  // namespace engine
