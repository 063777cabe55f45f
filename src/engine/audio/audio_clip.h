#pragma once

#include <string>

namespace engine {

/// A sound among the assets.
struct AudioClip {
  /// Reads the length of sounds/<name>.wav. A file that is missing or no PCM wave is logged, and
  /// gives a clip of no length.
  static AudioClip Load(std::string name);

  /// Where the samples lie, relative to the asset folder.
  std::string File() const { return "sounds/" + name + ".wav"; }

  std::string name;
  /// Seconds.
  float length = 0;
};

}  // namespace engine
