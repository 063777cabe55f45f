#pragma once

#include "progress/store_manager.h"

/// What the store holds now.
inline int Coins() {
  return Corvane::StoreManager::GetBalance(Corvane::StoreManager::COINS_ITEM_ID);
}
