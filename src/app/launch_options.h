#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "content/game_options.h"
#include "engine/math/vector.h"

namespace app {

/// How a run is started, in a window or without one.
struct LaunchOptions {
  std::filesystem::path dataFolder;
  glm::ivec2 windowSize{1280, 720};
  /// With a seed, the same inputs give the same run.
  std::optional<std::uint64_t> seed;
  bool offline = false;
  content::GameOptions game;
};

}  // namespace app
