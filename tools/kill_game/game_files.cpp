/*
 * Reads the save, the trace and the assets from disk for checks made around a killed game. A
 * missing save counts as a fresh start, while one that cannot be decoded is an error. The trace
 * reader forgives damage only at the very end, where a kill can cut a line short.
 */
#include "kill_game/game_files.h"

#include <fmt/core.h>

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "core/game_payloads.h"
#include "progress/player_data_manager2.h"
#include "progress/save/player_data_json.h"
#include "progress/save/save_wrapper.h"
#include "progress/store_manager.h"

namespace kill_game {
namespace {

namespace fs = std::filesystem;

std::string ReadWhole(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw std::runtime_error("cannot open " + file.string());
  return {std::istreambuf_iterator<char>(stream), {}};
}

}  // namespace

SavedProgress ReadSave(const fs::path& dataFolder) {
  const fs::path file = dataFolder / Corvane::PlayerDataManager2::kSaveFileName;
  // Before the first save the game starts afresh, as it would with this.
  PlayerData data;
  if (fs::exists(file)) {
    try {
      // The file has two layers, a wrapper and the JSON text inside it. A failure to open or
      // decode either one ends in the same catch and leaves as one kind of error.
      data = Corvane::PlayerDataFromJson(
          PlayerDataSaveWrapperV1::FromBytes(ReadWhole(file)).playerDataString);
    } catch (const std::exception& error) {
      throw std::runtime_error(fmt::format("the save cannot be read: {}", error.what()));
    }
  }
  SavedProgress saved;
  // Data without an inventory, or an inventory without the coins item, leaves the count at zero.
  const Corvane::VirtualItem* coins =
      data.StoreInventory ? data.StoreInventory->Find(Corvane::StoreManager::COINS_ITEM_ID)
                          : nullptr;
  if (coins) saved.coins = coins->GetBalance();
  for (const auto& level : data.levelStats) saved.stars.push_back(level.GetStarsAchieved());
  return saved;
}

std::vector<std::string> KeptFiles(const fs::path& dataFolder) {
  std::vector<std::string> kept;
  for (const fs::directory_entry& entry : fs::directory_iterator(dataFolder)) {
    const std::string name = entry.path().filename().string();
    // The marker may stand anywhere in the name. The result follows the directory's own order,
    // which is unspecified.
    if (name.find(".kept-") != std::string::npos) kept.push_back(name);
  }
  return kept;
}

bool AnnouncesAWin(const nlohmann::json& traceLine) {
  // The payload is read only once the event matches, because value throws on a type that it cannot
  // convert to a number.
  return traceLine.value("event", "") == "EVENT_ANNOUNCE_GAME_OVER" &&
         traceLine.value("payload", 0) == static_cast<int>(Corvane::GameResult::WIN);
}

std::optional<std::string> FirstErrorIn(const fs::path& traceFile) {
  std::ifstream trace(traceFile);
  std::string line;
  while (std::getline(trace, line)) {
    // With exceptions off, text that is not JSON gives a discarded value, which is tested next.
    const nlohmann::json entry = nlohmann::json::parse(line, nullptr, false);
    if (entry.is_discarded()) {
      // Nothing follows, so this is the line being written when the game died. A bad line with
      // more after it is real damage and throws.
      if (trace.peek() == std::ifstream::traits_type::eof()) break;
      throw std::runtime_error("a line of " + traceFile.string() + " is not JSON: " + line);
    }
    if (entry.value("level", "") == "error") return entry.value("log", "");
  }
  return std::nullopt;
}

std::optional<std::string> FirstLineOf(const fs::path& file) {
  std::ifstream stream(file);
  std::string line;
  if (std::getline(stream, line)) return line;
  return std::nullopt;
}

Corvane::LevelRewardDataHolder RewardsBeside(const fs::path& program) {
  // Two steps up from the program: /x/bin/game leads to /x/share/pavonix/levels/rewards.json.
  return Corvane::LevelRewardDataHolder::Parse(
      ReadWhole(program.parent_path().parent_path() / "share/pavonix/levels/rewards.json"));
}

}  // namespace kill_game
