#include "play/play_test.h"
#include "playtest/players/innings.h"
#include "progress/store_manager.h"

namespace {

using Corvane::StoreManager;
using playtest::PlayerKind;

/// A rough guard of the two ends of the career. tools/balance measures all of it.
class LongBalance : public PlayTest {
 protected:
  /// Going round the levels from `first` to `last`, with the coins for two saves in every match.
  float WinRate(PlayerKind player, int first, int last, int matches) {
    int wins = 0;
    for (int match = 0; match < matches; ++match) {
      options.seed = match + 1;
      Launch().Level(first + match % (last - first + 1));
      StoreManager::Give(StoreManager::COINS_ITEM_ID, 1500);
      wins += Bat(*game, player, 2).won;
    }
    return static_cast<float>(wins) / static_cast<float>(matches);
  }
};

TEST_F(LongBalance, ABeginnerWinsTheFirstLevelsAndTheLastTakeSkill) {
  EXPECT_GT(WinRate(PlayerKind::Novice, 1, 3, 45), 0.8f);
  // Wider than the target: these are few matches, and he is never short of coins in them.
  EXPECT_THAT(WinRate(PlayerKind::Casual, 41, 50, 80),
              testing::AllOf(testing::Gt(0.3f), testing::Lt(0.75f)));
  EXPECT_GT(WinRate(PlayerKind::Expert, 50, 50, 10), 0.6f);
}

}  // namespace
