#include "kill_game/kill_game.h"

#include <gtest/gtest.h>

#include "kill_game/game_process.h"
#include "playtest/temporary_folder.h"

namespace {

// With this seed the expert wins level 1.
constexpr std::uint64_t kWinningSeed = 2;

TEST(KillGame, TheRealGameKilledOnTheResultScreenAfterAWinKeepsThatWinsCoins) {
  const playtest::TemporaryFolder folder;
  const kill_game::Launch launch{.program = PLAYTEST_PROGRAM,
                                 .dataFolder = folder.Path() / "data",
                                 .seed = kWinningSeed,
                                 .traceFile = folder.Path() / "trace.jsonl",
                                 .errorFile = folder.Path() / "stderr.txt"};
  int coins = 0;
  int reward = 0;
  {
    kill_game::GameProcess game(launch);
    game.Ask("await OpenSettings");
    coins = game.NumberShown("CoinsText");
    game.Ask("level 1");
    ASSERT_TRUE(game.Ask("bat expert").at("won").get<bool>());
    reward = game.NumberShown("RewardText");
    ASSERT_GT(reward, 0);
    game.Ask("wait 1");
    ASSERT_TRUE(game.Kill());
  }
  kill_game::GameProcess game(launch);
  game.Ask("await OpenSettings");
  EXPECT_EQ(game.NumberShown("CoinsText"), coins + reward);
}

// A fault is thrown, naming the seed. The kill_game program plans the same kills from it.
TEST(KillGame, AShortSliceOfRandomKillsTakesNoCoinsNorStars) {
  const playtest::TemporaryFolder folder;
  const kill_game::Report report = kill_game::Run({.dataFolder = folder.Path(),
                                                   .program = PLAYTEST_PROGRAM,
                                                   .seed = 1,
                                                   .rounds = 2,
                                                   .kills = 3});
  EXPECT_GE(report.kills, 4);
  EXPECT_GT(report.killsOnResultScreen, 0);
}

}  // namespace
