/*
 * Loads the player's progress on the first frame, writes it back on request and looks up level
 * tables by index. The inventory is shared with the store: loading hands the record's pointer to
 * `StoreManager`, and saving takes the store's pointer into the record. Start-up either reads the
 * file or builds a fresh record, then saves, and only then raises the flag that loading is
 * finished.
 */
#include "progress/player_data_manager2.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/corvane_config.h"
#include "core/corvane_utils.h"
#include "progress/save/my_serializer.h"
#include "progress/save/player_data_json.h"
#include "progress/save/save_wrapper.h"
#include "progress/store_manager.h"

using namespace engine;

namespace Corvane {
namespace {

template <class Row>
const Row& NearestRow(const std::vector<Row>& rows, int index) {
  // With 100 rows, index -3 reads row 0 and 250 reads row 99. An empty list still asks for row 0,
  // and `at` throws.
  return rows.at(std::max(0, std::min(index, static_cast<int>(rows.size()) - 1)));
}

std::optional<PlayerData> ReadSaveFile() {
  const auto wrapper =
      MySerializer::Load<PlayerDataSaveWrapperV1>(PlayerDataManager2::kSaveFileName);
  // `Load` handles a bad outer layer itself; this handler covers the JSON inside. Both end as an
  // empty result, so `LoadData` treats them alike.
  try {
    if (wrapper) return PlayerDataFromJson(wrapper->playerDataString);
  } catch (const std::exception& error) {
    Log::Info(error.what());
  }
  return std::nullopt;
}

}  // namespace

void PlayerDataManager2::OnFirstFrame() {
  LoadData();
  SaveData();
  finishedLoadingSaveData = true;
  Log::Warning("PlayerDataManager2, Finished Loading player data - True");
}

void PlayerDataManager2::AddFirstStartData() {
  // The record's own empty inventory is not handed to the store here; the next `SaveData` replaces
  // it with the store's.
  playerData.emplace();
  if (!StoreManager::instance) CorvaneUtils::LogWarning("Store Manager not found");
  StoreManager::InitializeStoreItems();
  StoreManager::Give(StoreManager::COINS_ITEM_ID, CorvaneConfig::STARTING_COIN_BALANCE);
}

void PlayerDataManager2::LoadData() {
  CorvaneUtils::Log("PlayerDataManager2, LoadData");
  if (!Device<Storage>().Exists(kSaveFileName)) {
    CorvaneUtils::LogWarning("Save File does not exist");
    AddFirstStartData();
    return;
  }

  CorvaneUtils::LogWarning("Save File found");
  playerData = ReadSaveFile();
  if (!playerData) {
    Log::Error("PlayerDataManager2, LoadData, the save file cannot be read; starting afresh");
    // Must come before the save that follows in `OnFirstFrame`, which would otherwise write the
    // fresh record over the unreadable file.
    Device<Storage>().SetAside(kSaveFileName);
    AddFirstStartData();
    return;
  }
  // Set before the items are initialized, so that this step meets the loaded inventory and not the
  // one the store held before.
  StoreManager::StoreInventory = playerData->StoreInventory;
  StoreManager::InitializeStoreItems();
  CorvaneUtils::Log(
      fmt::format("PlayerDataManager, LoadData, batIndex : {}", playerData->currentBatId));
}

void PlayerDataManager2::SaveData() {
  // Before the start-up there is nothing to write, and the file still has to be read.
  if (!playerData || isSaveSetAside_) return;
  Log::Info("PlayerDataManager2  SaveData");
  Log::Warning("Saving Player Data");
  // Taken anew for each save, since the store may hold another inventory than the record, as it
  // can after a fresh start.
  playerData->StoreInventory = StoreManager::StoreInventory;
  MySerializer::Save(kSaveFileName, PlayerDataSaveWrapperV1{ToJson(*playerData)});
  Log::Info(fmt::format("PlayerDataManager, SaveData, batIndex : {}", playerData->currentBatId));
}

void PlayerDataManager2::SetSaveAside() {
  Device<Storage>().MoveAside(kSaveFileName);
  // Without this flag the next `SaveData` would create the file again, and the next launch would
  // load it.
  isSaveSetAside_ = true;
  Log::Warning("PlayerDataManager2, the save file is set aside; nothing more is saved in this run");
}

const LevelDef& PlayerDataManager2::GetLevelData(int levelIndex) const {
  return NearestRow(_levelDataHolder.levelData, levelIndex);
}

LevelCompletionResouceStruct PlayerDataManager2::GetLevelRewardData(int levelIndex) const {
  return NearestRow(_levelRewardDataHolder.rewardData, levelIndex);
}

int PlayerDataManager2::GetLevelObjective(int levelIndex, int objectiveIndex) const {
  const auto& row = NearestRow(_levelObjectiveDataHolder.objectiveData, levelIndex);
  // The range test also keeps the unchecked `[]` inside the array's three elements.
  return row[objectiveIndex >= 0 && objectiveIndex < std::ssize(row) ? objectiveIndex : 0];
}

}  // namespace Corvane
