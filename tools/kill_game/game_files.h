#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "progress/levels/level_holders.h"

/// What the game leaves on disk, read as the game itself reads it.
namespace kill_game {

/// What the save of a data folder holds that a kill must not take.
struct SavedProgress {
  int coins = 0;
  /// By level index.
  std::vector<int> stars;
};

/// The save of `dataFolder`, or no coins and no stars without one. Throws std::runtime_error if the
/// game's own reader cannot read it.
SavedProgress ReadSave(const std::filesystem::path& dataFolder);

/// The files that the game has moved aside because it could not read them, `<name>.kept-N`.
std::vector<std::string> KeptFiles(const std::filesystem::path& dataFolder);

/// Whether a line of a trace is the game's announcement that the match is won.
bool AnnouncesAWin(const nlohmann::json& traceLine);

/// The first line that a launch logged at error level. A last line cut short by a kill is passed
/// over.
std::optional<std::string> FirstErrorIn(const std::filesystem::path& traceFile);

/// The first line of a file, if it has one.
std::optional<std::string> FirstLineOf(const std::filesystem::path& file);

/// What each level pays for its stars, from the assets beside the playtest program.
Corvane::LevelRewardDataHolder RewardsBeside(const std::filesystem::path& program);

}  // namespace kill_game
