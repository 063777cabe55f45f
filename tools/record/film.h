#pragma once

#include <filesystem>
#include <vector>

#include "engine/graphics/image.h"

namespace record {

/// Pictures of one size, on their way into a WebP file that loops. One picture makes a still.
class Film {
 public:
  Film() = default;
  explicit Film(engine::Image still) { Add(std::move(still), 1); }

  void Add(engine::Image picture, double seconds);
  double Seconds() const { return seconds_; }

  /// At the best quality that fits, and says so on the standard output. Throws std::runtime_error
  /// if none does, or if the file cannot be written.
  void Save(const std::filesystem::path& file, std::size_t maxKilobytes) const;

 private:
  struct Frame {
    engine::Image picture;
    double start;
  };

  std::vector<std::uint8_t> Encode(int quality) const;

  std::vector<Frame> frames_;
  double seconds_ = 0;
};

}  // namespace record
