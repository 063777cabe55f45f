/*
 * Tests giving, taking and buying through the store's static methods. Each test begins with a
 * launch, which puts 5000 coins in the inventory, and adds the items it needs with Stock.
 * Balances, the log and change notices then show whether a deal went through.
 */
#include <limits>

#include "progress/store/items.h"
#include "progress_test.h"

namespace Corvane {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

class StoreTest : public ProgressTest {
 protected:
  void SetUp() override { Launch(); }

  template <class Item, class... Arguments>
  static Item& Stock(const std::string& id, Arguments... arguments) {
    // The inventory owns the new item, so the reference handed back is looked up there and lasts
    // only as long as the inventory keeps it. The cast is unchecked: the item under this id must
    // really be of type Item.
    StoreManager::StoreInventory->Add(std::make_unique<Item>(id, arguments...));
    return static_cast<Item&>(*StoreManager::StoreInventory->Find(id));
  }
};

TEST_F(StoreTest, CoinsStayBetweenZeroAndTheMaximum) {
  constexpr int kHuge = std::numeric_limits<int>::max();
  // 5000 plus the largest int does not fit an int, so the limit has to be applied without
  // overflowing first.
  StoreManager::Give(kCoins, kHuge);
  EXPECT_EQ(Coins(), 9'999'999);
  StoreManager::Give(kCoins, -kHuge);
  EXPECT_EQ(Coins(), 0);
  StoreManager::Give(kCoins, 500);
  // Taking 700 from 500 empties the balance and does not make it -200.
  StoreManager::Take(kCoins, 700);
  EXPECT_EQ(Coins(), 0);
  EXPECT_THAT(log, IsSupersetOf({"BEfore Give - COIN_CURRENCY - 500\nCurrent Balance - 0",
                                 "Give - COIN_CURRENCY - 500\nCurrent Balance - 500",
                                 "Take - COIN_CURRENCY - 700\nCurrent Balance - 0"}));
}

TEST_F(StoreTest, AConsumableIsBoughtOnlyWhileThePriceIsCovered) {
  Stock<Consumable>("BALL", kCoins, 5000);
  int notices = 0;
  VirtualItem::onCurrencyBalanceChanged.Add(this, [&] { ++notices; });

  // The price is exactly the 5000 held, which is enough. The second attempt finds 0 coins and
  // changes neither balance.
  EXPECT_TRUE(StoreManager::Buy("BALL"));
  EXPECT_FALSE(StoreManager::Buy("BALL"));
  EXPECT_EQ(log.back(), "Not enough cash!!");
  EXPECT_EQ(StoreManager::GetBalance("BALL"), 1);
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(notices, 2);

  // The callback refers to a local counter, so it must not outlive this test. The Give that
  // follows shows that no more notices arrive.
  VirtualItem::onCurrencyBalanceChanged.Remove(this);
  StoreManager::Give(kCoins);
  EXPECT_EQ(notices, 2);
}

TEST_F(StoreTest, KitIsPaidForOnceAndEquippedEachTime) {
  auto& bat = Stock<Equipable>("BAT", false, kCoins, 700, Equipable::EquipmentCategory::BATS);
  EXPECT_TRUE(StoreManager::Buy("BAT"));
  bat.unEquipNow();
  // The bat is already owned, so this purchase only equips it again: 5000 - 700 is charged once.
  EXPECT_TRUE(StoreManager::Buy("BAT"));
  EXPECT_TRUE(bat.isEquiped);
  EXPECT_EQ(Coins(), 4300);
}

TEST_F(StoreTest, AnUpgradeClimbsItsPricesToItsMaximumAndCannotBeGiven) {
  Stock<Upgradable>("POWER", kCoins, 0, 2);
  // Giving has no effect on an upgrade. The two purchases still start from level 0 and cost the
  // first two prices, 300 and 1000.
  StoreManager::Give("POWER", 3);
  EXPECT_TRUE(StoreManager::Buy("POWER"));
  EXPECT_TRUE(StoreManager::Buy("POWER"));
  EXPECT_EQ(Coins(), 5000 - 300 - 1000);

  log.clear();
  EXPECT_FALSE(StoreManager::Buy("POWER"));
  EXPECT_THAT(log, ElementsAre("Maximum Value reached", "Maximum Upgrade Level reached"));
  // For an upgrade the balance is its current level.
  EXPECT_EQ(StoreManager::GetBalance("POWER"), 2);
}

TEST_F(StoreTest, ASecondStoreGoesAndLeavesTheFirstAlone) {
  const auto first = StoreManager::instance;
  const engine::Ref<StoreManager> second = Spawn<StoreManager>();
  RunFrames();
  // A reference to a destroyed object tests as false, which is how the second store is seen to
  // have gone.
  EXPECT_FALSE(second);
  EXPECT_EQ(StoreManager::instance, first);
  EXPECT_EQ(Coins(), 5000);
}

}  // namespace
}  // namespace Corvane
