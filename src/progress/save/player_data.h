#pragma once

#include <memory>
#include <vector>

#include "progress/levels/level_stats.h"
#include "progress/store/inventory.h"

/// Everything that the save file holds.
struct PlayerData {
  /// An empty inventory and no stars.
  PlayerData();

  /// While the game runs this is the store's own inventory. Null before the store has one.
  std::shared_ptr<Corvane::Inventory> StoreInventory;
  /// By level index; at least one for each level.
  std::vector<Corvane::P2::LevelStats> levelStats;
  int currentBatId = 0;
};
