#pragma once

#include <array>
#include <string>
#include <utility>

#include "progress/store/virtual_item.h"

namespace Corvane {

/// An amount between 0 and a maximum. It has no price.
class Currency final : public VirtualItem {
 public:
  int balance;
  int maxBalance;

  explicit Currency(std::string id, int maximum = 9'999'999)
      : Currency(std::move(id), 0, maximum) {}
  /// Keeps `startBalance` even above the maximum, until the next give.
  Currency(std::string id, int startBalance, int maximum);

  int GetBalance() const override { return balance; }
  void Give(int quantity) override;
  /// Never refuses: taking more than is held leaves 0.
  void Take(int quantity) override;
  std::string GetPurchaseCurrency() const override { return {}; }
  int GetPurchaseValue() const override { return 0; }

  int MaxBalance() const { return maxBalance; }
  void ResetBalance() { balance = 0; }
};

/// A count of units, bought one at a time.
class Consumable final : public VirtualItem {
 public:
  int purchasePrice;
  std::string purchaseCurrency;
  int balance = 0;

  Consumable(std::string id, std::string currency, int price);

  int GetBalance() const override { return balance; }
  bool Buy() override;
  void Give(int quantity) override;
  void Take(int quantity) override;
  bool CanAfford() const override;
  std::string GetPurchaseCurrency() const override { return purchaseCurrency; }
  int GetPurchaseValue() const override { return purchasePrice; }

  void SetPurchaseCurrency(std::string currency) { purchaseCurrency = std::move(currency); }
  void SetPurchaseValue(int purchaseValue) { purchasePrice = purchaseValue; }
  bool isAvailable() const { return balance > 0; }
};

/// A piece of kit: owned or not, in use or not.
class Equipable final : public VirtualItem {
 public:
  enum class EquipmentCategory { BATS, HELMETS, GLARES, MERCHANDISE };

  bool isPurchased;
  bool isEquiped = false;
  int purchasePrice;
  std::string purchaseCurrency;
  EquipmentCategory equipmentCategory;

  Equipable(std::string id, bool purchased, std::string currency, int price,
            EquipmentCategory category);

  int GetBalance() const override { return isPurchased ? 1 : 0; }
  /// Equips the item, paying for it only if it is not owned yet.
  bool Buy() override;
  void Give(int /*quantity*/) override { isPurchased = true; }
  void Take(int /*quantity*/) override { isPurchased = false; }
  bool CanAfford() const override { return StoreCoversPrice(); }
  std::string GetPurchaseCurrency() const override { return purchaseCurrency; }
  int GetPurchaseValue() const override { return purchasePrice; }

  void equipNow() { isEquiped = true; }
  void unEquipNow() { isEquiped = false; }
};

/// A level that is bought step by step up a table of prices.
class Upgradable final : public VirtualItem {
 public:
  int currentLevel;
  int maximumLevel;
  std::string purchaseCurrency;
  /// The price of the next level, by current level. Beyond its ends the nearest price holds.
  std::array<int, 8> UPGRADE_VALUE_LEVEL{300, 1000, 2500, 5000, 10000, 20000, 50000, 100000};

  Upgradable(std::string id, std::string currency, int level, int maximum);

  int GetBalance() const override { return currentLevel; }
  bool Buy() override;
  bool CanAfford() const override { return StoreCoversPrice(); }
  std::string GetPurchaseCurrency() const override { return purchaseCurrency; }
  int GetPurchaseValue() const override;

  /// Warns when the answer is no.
  bool canUpgrade() const;
};

}  // namespace Corvane
