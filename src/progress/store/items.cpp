/*
 * Carries out the changes that giving, taking and buying make to the items. A purchase calls the
 * base class's TryToPay first and touches the item's own fields only once that has succeeded, so a
 * refused payment leaves them as they were. Currency also raises the balance event after each give
 * or take.
 */
#include "progress/store/items.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/device/log.h"
#include "progress/store_manager.h"

using engine::Log;

namespace Corvane {
namespace {

/// Sums are made in 64 bits, where they cannot overflow, and then brought back into range.
int Bounded(std::int64_t amount, int maximum = std::numeric_limits<int>::max()) {
  // std::clamp needs its lower bound no higher than its upper one, so a negative maximum counts as
  // 0. With 9,999,990 held and a maximum of 9,999,999, a gift of 20 gives 9,999,999.
  return static_cast<int>(std::clamp<std::int64_t>(amount, 0, std::max(maximum, 0)));
}

}  // namespace

Currency::Currency(std::string id, int startBalance, int maximum)
    : VirtualItem(std::move(id), VirtualItemType::CURRENCY),
      balance(startBalance),
      maxBalance(maximum) {}

void Currency::Give(int quantity) {
  balance = Bounded(std::int64_t{balance} + quantity, maxBalance);
  invokeCurrencyBalanceChangedListeners();
}

void Currency::Take(int quantity) {
  // No maximum is passed, so a start balance above it survives: 120 with a maximum of 100 becomes
  // 115 after taking 5, and giving 1 then cuts it to 100.
  balance = Bounded(std::int64_t{balance} - quantity);
  invokeCurrencyBalanceChangedListeners();
}

Consumable::Consumable(std::string id, std::string currency, int price)
    : VirtualItem(std::move(id), VirtualItemType::CONSUMABLE),
      purchasePrice(price),
      purchaseCurrency(std::move(currency)) {}

bool Consumable::Buy() {
  if (!TryToPay()) return false;
  Give(1);
  return true;
}

void Consumable::Give(int quantity) { balance = Bounded(std::int64_t{balance} + quantity); }

void Consumable::Take(int quantity) { balance = Bounded(std::int64_t{balance} - quantity); }

bool Consumable::CanAfford() const {
  Log::Info(fmt::format("Currency in Bank - {} Required - {}",
                        StoreManager::GetBalance(purchaseCurrency), GetPurchaseValue()));
  return StoreCoversPrice();
}

Equipable::Equipable(std::string id, bool purchased, std::string currency, int price,
                     EquipmentCategory category)
    : VirtualItem(std::move(id), VirtualItemType::EQUIPABLE),
      isPurchased(purchased),
      purchasePrice(price),
      purchaseCurrency(std::move(currency)),
      equipmentCategory(category) {}

bool Equipable::Buy() {
  // An owned item skips TryToPay through the short circuit, so buying it again only equips it.
  if (!isPurchased && !TryToPay()) return false;
  isPurchased = true;
  isEquiped = true;
  return true;
}

Upgradable::Upgradable(std::string id, std::string currency, int level, int maximum)
    : VirtualItem(std::move(id), VirtualItemType::UPGRADABLE),
      currentLevel(level),
      maximumLevel(maximum),
      purchaseCurrency(std::move(currency)) {}

bool Upgradable::Buy() {
  if (!canUpgrade()) {
    Log::Warning("Maximum Upgrade Level reached");
    return false;
  }
  if (!TryToPay()) return false;
  ++currentLevel;
  return true;
}

int Upgradable::GetPurchaseValue() const {
  const int lastPriced = static_cast<int>(UPGRADE_VALUE_LEVEL.size()) - 1;
  // Level 0 costs 300 and level 7 costs 100000; level 9 is clamped to index 7 and costs the same.
  return UPGRADE_VALUE_LEVEL[std::clamp(currentLevel, 0, lastPriced)];
}

bool Upgradable::canUpgrade() const {
  if (currentLevel < maximumLevel) return true;
  Log::Warning("Maximum Value reached");
  return false;
}

}  // namespace Corvane
