/*
 * Runs the game as a process of its own, stops it around the moment a win is paid, and checks
 * after a relaunch that the coins and stars are still there. The tests steer it by text commands
 * and read its screen, its trace and its save. The coins that the map shows before the match are
 * the baseline, to which the relaunched game must have added exactly the win's reward.
 */
#include "kill_game/kill_game.h"

#include <gtest/gtest.h>

#include <csignal>
#include <functional>

#include "kill_game/game_files.h"
#include "kill_game/game_process.h"
#include "play/winning_launch.h"
#include "playtest/temporary_folder.h"

namespace {

using kill_game::GameProcess;
using kill_game::Json;

struct Stop {
  const char* how;
  int signal;
};

class KillGame : public testing::Test {
 protected:
  playtest::TemporaryFolder folder;
  kill_game::Launch launch = WinningLaunchIn(folder.Path());

  /// Launches, and gives the coins that the map shows.
  int Launch(GameProcess& game) const {
    game.Ask("await OpenSettings");
    return game.NumberShown("CoinsText");
  }

  /// What level 1 pays for the stars that the save holds for it.
  int RewardSaved() const {
    // Index 0 is level 1 in both lists. The stars come from the save on disk, so the sum follows
    // the count that outlived the stop.
    const auto rewards = kill_game::RewardsBeside(launch.program);
    return rewards.rewardData.at(0).GetRewardTokens(
        kill_game::ReadSave(launch.dataFolder).stars.at(0));
  }
};

/// Holds for the first line that the save logs once it has been written, after a win is announced.
std::function<bool(const Json&)> WinWritten() {
  // The flag lives in the closure: saves logged before the win are passed over, and a second watch
  // needs a fresh call.
  return [announced = false](const Json& line) mutable {
    announced = announced || kill_game::AnnouncesAWin(line);
    return announced && line.value("log", "").starts_with("PlayerDataManager, SaveData");
  };
}

TEST_F(KillGame, AWinOutlivesTheGameStoppedBetweenItsLastBallAndItsResultScreen) {
  for (const auto& [how, signal] : {Stop{"killed", SIGKILL}, Stop{"quit by SIGTERM", SIGTERM}}) {
    // Otherwise the first round's stars would satisfy the star check of the second.
    std::filesystem::remove_all(launch.dataFolder);
    int coins = 0;
    {
      GameProcess game(launch);
      coins = Launch(game);
      game.Ask("level 1");
      // The watch and the kill must be set before the batting is asked for, because the win falls
      // inside that call.
      game.WatchTrace(WinWritten());
      game.KillOnceSeen({}, signal);
      EXPECT_THROW(game.Ask("bat expert"), kill_game::Killed) << how;
      if (signal == SIGTERM) {
        EXPECT_EQ(game.Status(), 0) << how;
      }
    }
    GameProcess game(launch);
    EXPECT_GT(kill_game::ReadSave(launch.dataFolder).stars.at(0), 0) << how;
    EXPECT_EQ(Launch(game), coins + RewardSaved()) << how;
  }
}

TEST_F(KillGame, TheRealGameKilledOnTheResultScreenAfterAWinKeepsThatWinsCoins) {
  int coins = 0;
  int reward = 0;
  {
    GameProcess game(launch);
    coins = Launch(game);
    game.Ask("level 1");
    ASSERT_TRUE(game.Ask("bat expert").at("won").get<bool>());
    reward = game.NumberShown("RewardText");
    ASSERT_GT(reward, 0);
    game.Ask("wait 1");
    ASSERT_TRUE(game.Kill());
  }
  // The first process is gone by now, as its block has ended, so two games never share the folder.
  GameProcess game(launch);
  EXPECT_EQ(Launch(game), coins + reward);
}

// A fault is thrown, naming the seed. The kill_game program plans the same kills from it.
TEST(KillGameSlice, AShortSliceOfRandomKillsTakesNoCoinsNorStars) {
  const playtest::TemporaryFolder folder;
  const kill_game::Report report = kill_game::Run({.dataFolder = folder.Path(),
                                                   .program = PLAYTEST_PROGRAM,
                                                   .seed = 10,
                                                   .rounds = 2,
                                                   .kills = 3});
  // These bounds keep the slice from passing without a kill in the moments that follow a win.
  EXPECT_GE(report.kills, 4);
  EXPECT_GT(report.killsIn.at("after the winning ball"), 0);
  EXPECT_GT(report.killsOnResultScreen, 0);
}

}  // namespace
