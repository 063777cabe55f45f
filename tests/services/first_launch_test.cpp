/*
 * Checks that the launch count and the saved progress are judged separately, by damaging or
 * removing one of the two files between launches.
 */
#include <filesystem>

#include "services_test.h"

namespace {

using namespace Corvane;

using FirstLaunchTest = ServicesTest;

// The launch count lives with the preferences, and the progress in its own file. Either may be
// lost or copied without the other.
TEST_F(FirstLaunchTest, ASaveThatCanBeReadIsLoadedWhateverTheLaunchCount) {
  // The second launch should count as number 1 when the stored count is missing, unreadable or
  // negative. Only the valid 4 is continued, to 5.
  const struct {
    const char* preferences;
    int launch;
  } cases[] = {
      {nullptr, 1},
      {"{}", 1},
      {"{", 1},
      {R"({"SessionNumber":-3})", 1},
      {R"({"SessionNumber":4})", 5},
  };
  for (const auto& [preferences, launch] : cases) {
    SCOPED_TRACE(preferences ? preferences : "no preferences");
    std::filesystem::remove_all(dataFolder.Path());
    std::filesystem::create_directory(dataFolder.Path());
    Launch();
    // Spending one coin marks the save: 4999 can only have been loaded, while a fresh start would
    // show 5000.
    StoreManager::Take(StoreManager::COINS_ITEM_ID, 1);
    if (preferences) {
      WriteFile("preferences.json", preferences);
    } else {
      std::filesystem::remove(PathOf("preferences.json"));
    }

    Launch();
    EXPECT_EQ(SessionTracker::SessionNumber, launch);
    EXPECT_EQ(Coins(), 4999);
    EXPECT_FALSE(std::filesystem::exists(PathOf("PlayerData.dat.kept-1")));
  }
}

TEST_F(FirstLaunchTest, ALaterLaunchWithoutASaveStartsWithTheStartingCoins) {
  Launch();
  StoreManager::Take(StoreManager::COINS_ITEM_ID, 1);
  // The preferences stay, so the next launch is number 2 although it has no progress to load.
  std::filesystem::remove(PathOf("PlayerData.dat"));

  Launch();
  EXPECT_EQ(SessionTracker::SessionNumber, 2);
  EXPECT_EQ(Coins(), 5000);
}

}  // namespace
