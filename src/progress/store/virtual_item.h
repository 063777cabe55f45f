#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "core/handler_chain.h"

namespace Corvane {

enum class VirtualItemType { CURRENCY, CONSUMABLE, EQUIPABLE, UPGRADABLE };
enum class CurrencyType { COINS, GEMS };

/// Something the player holds. Items live in the store's inventory, and their public fields are
/// what the save file keeps. The game goes through `StoreManager`, which also saves.
class VirtualItem {
 public:
  /// Raised after a currency is given or taken, and once more after a price has been paid.
  static HandlerChain<> onCurrencyBalanceChanged;

  std::string itemId;
  const VirtualItemType virtualItemType;

  virtual ~VirtualItem() = default;

  virtual int GetBalance() const { return 0; }
  /// Pays for the item and grants it. When that cannot be done, warns and changes nothing.
  virtual bool Buy() { return false; }
  /// A kind that cannot be given or taken only warns.
  virtual void Give(int quantity);
  virtual void Take(int quantity);
  virtual bool CanAfford() const { return false; }
  /// The id of the item that pays for this one, and the price.
  virtual std::string GetPurchaseCurrency() const = 0;
  virtual int GetPurchaseValue() const = 0;
  /// Debits the paying item through the store, which saves.
  void DeductCurrencyBalance(const std::string& purchaseCurrency, int puchasePrice) const;

  static void invokeCurrencyBalanceChangedListeners() { onCurrencyBalanceChanged.Raise(); }

  /// The name of the class that holds items of `type`, as the log and the save file spell it.
  static std::string_view ClassName(VirtualItemType type);

 protected:
  VirtualItem(std::string id, VirtualItemType type)
      : itemId(std::move(id)), virtualItemType(type) {}

  /// Whether the store holds the price.
  bool StoreCoversPrice() const;
  /// Pays the price if it can be afforded, and warns if not.
  bool TryToPay() const;
};

}  // namespace Corvane
