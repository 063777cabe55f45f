/*
 * Finds items by id in one static inventory, passes each operation on to the item and writes the
 * player's data after a give or take. InitializeStoreItems or a loaded inventory has to come
 * first, because ItemOf throws while there is none.
 */
#include "progress/store_manager.h"

#include <fmt/core.h>

#include <stdexcept>

#include "core/sole_instance.h"
#include "engine/device/log.h"
#include "progress/player_data_manager2.h"
#include "progress/store/items.h"

namespace Corvane {
namespace {

const engine::RunReset kReset{[] {
  StoreManager::StoreInventory.reset();
  StoreManager::onStoreGiveCallback.Clear();
  StoreManager::debugMode = true;
}};

// A missing inventory and an unknown id end in the same exception. The inventory owns the item, so
// the reference lasts only as long as the item stays there.
VirtualItem& ItemOf(std::string_view itemId) {
  const auto& inventory = StoreManager::StoreInventory;
  VirtualItem* item = inventory ? inventory->Find(itemId) : nullptr;
  if (!item) throw std::out_of_range(fmt::format("the store holds no item \"{}\"", itemId));
  return *item;
}

void LogChange(std::string_view step, const VirtualItem& item, int quantity) {
  if (!StoreManager::debugMode) return;
  engine::Log::Info(fmt::format("{} - {} - {}\nCurrent Balance - {}", step, item.itemId, quantity,
                                item.GetBalance()));
}

void Save() {
  // Without a PlayerDataManager2 instance nothing is written and the change stays in memory.
  if (const auto manager = PlayerDataManager2::Instance()) manager->SaveData();
}

}  // namespace

std::shared_ptr<Inventory> StoreManager::StoreInventory;
HandlerChain<> StoreManager::onStoreGiveCallback;

void StoreManager::OnCreate() { BecomeSoleInstance(instance, *this); }

void StoreManager::InitializeStoreItems() {
  if (!StoreInventory) StoreInventory = std::make_shared<Inventory>();
  // Add drops this new coin item if one is already held, so a loaded balance survives; otherwise
  // the coins start at 0 with a maximum of 9,999,999.
  StoreInventory->Add(std::make_unique<Currency>(COINS_ITEM_ID));
}

int StoreManager::GetBalance(std::string_view itemId) { return ItemOf(itemId).GetBalance(); }

void StoreManager::Give(std::string_view itemId, int quantity) {
  VirtualItem& item = ItemOf(itemId);
  LogChange("BEfore Give", item, quantity);
  // Upgradable does not override Give, so the call would only log the base class's warning. The
  // log line and the save below still happen for it.
  if (item.virtualItemType != VirtualItemType::UPGRADABLE) item.Give(quantity);
  LogChange("Give", item, quantity);
  Save();
}

void StoreManager::Take(std::string_view itemId, int quantity) {
  VirtualItem& item = ItemOf(itemId);
  if (item.virtualItemType != VirtualItemType::UPGRADABLE) item.Take(quantity);
  LogChange("Take", item, quantity);
  Save();
}

bool StoreManager::Buy(std::string_view itemId) { return ItemOf(itemId).Buy(); }

std::string StoreManager::GetPurchaseCurrency(std::string_view itemId) {
  return ItemOf(itemId).GetPurchaseCurrency();
}

int StoreManager::GetPurchaseValue(std::string_view itemId) {
  return ItemOf(itemId).GetPurchaseValue();
}

int StoreManager::GetMaxBalance(std::string_view itemId) {
  constexpr int kMostConsumables = 999'999;
  constexpr int kMostUpgrades = 5;
  const VirtualItem& item = ItemOf(itemId);
  switch (item.virtualItemType) {
    case VirtualItemType::CURRENCY:
      // The cast holds because Currency's constructor sets this tag, and the tag is const.
      return static_cast<const Currency&>(item).MaxBalance();
    case VirtualItemType::CONSUMABLE:
      return kMostConsumables;
    case VirtualItemType::EQUIPABLE:
      return 1;
    case VirtualItemType::UPGRADABLE:
      break;
  }
  return kMostUpgrades;
}

}  // namespace Corvane
