/*
 * Builds the blank record that `PlayerDataFromJson` reads over, with a non-null inventory and one
 * entry for each level.
 */
#include "progress/save/player_data.h"

#include "engine/device/log.h"
#include "progress/global_variables.h"

PlayerData::PlayerData()
    : StoreInventory(std::make_shared<Corvane::Inventory>()),
      levelStats(Corvane::GlobalVariables::TotalLevelsInGame) {
  engine::Log::Warning("Player Data2 Empty Constructor called");
}
