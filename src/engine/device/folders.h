#pragma once

#include <filesystem>

namespace engine {

/// Where the game's files lie. Both folders exist.
struct Folders {
  /// What the game ships with; read only.
  std::filesystem::path assets;
  /// The player's progress, the preferences and the log.
  std::filesystem::path data;
};

}  // namespace engine
