#pragma once

#include "progress/player_data_manager2.h"
#include "progress/store_manager.h"
#include "support/coins.h"
#include "support/launch_test.h"

class ProgressTest : public LaunchTest {
 protected:
  static constexpr const char* kCoins = Corvane::StoreManager::COINS_ITEM_ID;
  static constexpr const char* kSave = "PlayerData.dat";

  /// Starts the store and the player-data manager on the data folder.
  Corvane::PlayerDataManager2& Launch() {
    Restart();
    Spawn<Corvane::StoreManager>();
    auto& manager = Spawn<Corvane::PlayerDataManager2>();
    RunFrames();
    return manager;
  }
};
