/*
 * Holds what the kinds of item share: the fallbacks for giving and taking, the payment steps and
 * the balance event. A payment runs from TryToPay, which asks the item's own CanAfford, to
 * DeductCurrencyBalance, which debits the paying item by id through StoreManager.
 */
#include "progress/store/virtual_item.h"

#include "engine/device/log.h"
#include "engine/scene/run_reset.h"
#include "progress/store_manager.h"

using engine::Log;

namespace Corvane {
namespace {

constexpr std::string_view kNotApplicable =
    "NOT APPLICABLE BUT INVESTIGATE IF HAPENING FOR ANYTHING EXCEPT UPGRADABLE";

const engine::RunReset kReset{[] { VirtualItem::onCurrencyBalanceChanged.Clear(); }};

}  // namespace

HandlerChain<> VirtualItem::onCurrencyBalanceChanged;

void VirtualItem::Give(int /*quantity*/) { Log::Warning(kNotApplicable); }

void VirtualItem::Take(int /*quantity*/) { Log::Warning(kNotApplicable); }

void VirtualItem::DeductCurrencyBalance(const std::string& purchaseCurrency,
                                        int puchasePrice) const {
  Log::Info(std::string(ClassName(virtualItemType)) + "  DeductCurrencyBalance");
  StoreManager::Take(purchaseCurrency, puchasePrice);
  // If a Currency pays, its own Take has already raised this event, before the store saved; this
  // one follows the save.
  invokeCurrencyBalanceChangedListeners();
}

std::string_view VirtualItem::ClassName(VirtualItemType type) {
  // Indexed by the enum's value, so the order must match VirtualItemType: EQUIPABLE is 2 and gives
  // "Equipable".
  constexpr std::string_view kNames[] = {"Currency", "Consumable", "Equipable", "Upgradable"};
  return kNames[static_cast<int>(type)];
}

bool VirtualItem::StoreCoversPrice() const {
  return StoreManager::GetBalance(GetPurchaseCurrency()) >= GetPurchaseValue();
}

bool VirtualItem::TryToPay() const {
  if (!CanAfford()) {
    Log::Warning("Not enough cash!!");
    return false;
  }
  DeductCurrencyBalance(GetPurchaseCurrency(), GetPurchaseValue());
  return true;
}

}  // namespace Corvane
