#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/handler_chain.h"
#include "engine/scene/component.h"
#include "progress/store/inventory.h"

namespace Corvane {

/// The front of the coin economy. Every give and take writes the save file before it returns.
///
/// The operations by id throw `std::out_of_range` if the inventory does not hold the item. It holds
/// the coins from the store's first frame on.
class StoreManager : public engine::Component {
 public:
  static constexpr const char* COINS_ITEM_ID = "COIN_CURRENCY";

  /// The first store created; later ones destroy their objects.
  static inline engine::Ref<StoreManager> instance;
  /// Shared with the save record. Null until the store or the save file supplies one.
  static std::shared_ptr<Inventory> StoreInventory;
  /// Raised only by `invokeStoreGiveCallback`.
  static HandlerChain<> onStoreGiveCallback;
  /// Gives and takes are logged.
  static inline bool debugMode = true;

  /// Makes the inventory and the coin item where they are missing, and leaves the rest alone.
  static void InitializeStoreItems();

  static int GetBalance(std::string_view itemId);
  /// A currency stops at its maximum. Upgradables are neither given nor taken.
  static void Give(std::string_view itemId, int quantity = 1);
  /// Never refuses: taking more than is held leaves 0.
  static void Take(std::string_view itemId, int quantity = 1);
  static bool Buy(std::string_view itemId);
  static std::string GetPurchaseCurrency(std::string_view itemId);
  static int GetPurchaseValue(std::string_view itemId);
  static int GetMaxBalance(std::string_view itemId);

  static void invokeStoreGiveCallback() { onStoreGiveCallback.Raise(); }

 private:
  void OnCreate() override;
  void OnFirstFrame() override { InitializeStoreItems(); }
};

}  // namespace Corvane
