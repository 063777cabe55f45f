/*
 * Checks the shipped level, objective and reward tables, and the records that hold a player's
 * results on them. The faulty lists are made from the shipped JSON by changing one cell or
 * dropping one row, so each refusal has a single cause. The lookup test puts parsed tables
 * straight into a manager that was never launched, and the last two tests work on single records.
 */
#include <nlohmann/json.hpp>

#include "platform/asset_folder.h"
#include "progress_test.h"

namespace Corvane {
namespace {

using nlohmann::json;
using testing::HasSubstr;

json Shipped(const std::string& name) {
  return json::parse(std::ifstream(platform::AssetFolder() / "levels" / name));
}

/// The shipped list with one cell of level 3 changed.
std::string With(const std::string& name, const std::string& column, const json& value) {
  // Row index 2 is level 3, and the cell is found by its column's position, so the test does not
  // depend on the column order. A misspelt column would not fail here: the index would equal the
  // row's length and the library would append a cell.
  json list = Shipped(name);
  const json& columns = list["columns"];
  list["rows"][2][std::find(columns.begin(), columns.end(), column) - columns.begin()] = value;
  return list.dump();
}

TEST(LevelsTest, EveryShippedLevelLeavesRoomForOneStarWins) {
  const auto levels = LevelDataHolder::Parse(Shipped("levels.json").dump()).levelData;
  const auto objectives = LevelObjectiveDataHolder().objectiveData;
  ASSERT_EQ(levels.size(), objectives.size());
  for (const LevelDef& level : levels) {
    SCOPED_TRACE(level.Describe());
    const auto [target, twoStarBalls, threeStarBalls] = objectives[level.levelNumber - 1];
    EXPECT_EQ(level.star1_matchObjectiveValue, target);
    // The balls still to be bowled must exceed the two-star figure. With 20 overs and 5.2 of them
    // gone, (20 - 5) * 6 - 2 leaves 88 balls, so twoStarBalls may be 87 at most.
    EXPECT_GT((level.maxOvers - level.oversComplete) * 6 - level.ballsComplete, twoStarBalls);
    EXPECT_GT(twoStarBalls, threeStarBalls);
  }
}

TEST(LevelsTest, AFaultyListIsRefusedWithItsLevel) {
  const auto refused = testing::ThrowsMessage<std::runtime_error>(HasSubstr("level 3"));
  // The faults are either out of place or of the wrong type: a third row numbered 4, a sixth ball
  // that should have completed the over, a limit of "50" given as text.
  const std::pair<std::string, json> faults[] = {
      {"levelNumber", 4},     {"matchCategory", "T10"}, {"currentScore", 999}, {"wicketsLost", 10},
      {"oversComplete", 500}, {"ballsComplete", 6},     {"maxOvers", "50"},
  };
  for (const auto& fault : faults) {
    const std::string list = With("levels.json", fault.first, fault.second);
    EXPECT_THAT([&] { LevelDataHolder::Parse(list); }, refused) << fault.first;
  }
  EXPECT_THAT([] { LevelRewardDataHolder::Parse(With("rewards.json", "tokens_3_Star", 1)); },
              refused);

  json shortList = Shipped("rewards.json");
  // Index 49 is the fiftieth row, so the list ends one level early although each remaining row is
  // good.
  shortList["rows"].erase(49);
  EXPECT_THROW(LevelRewardDataHolder::Parse(shortList.dump()), std::runtime_error);
}

TEST(LevelsTest, LookupsReadTheNearestRow) {
  PlayerDataManager2 manager;
  manager._levelDataHolder = LevelDataHolder::Parse(Shipped("levels.json").dump());
  manager._levelRewardDataHolder = LevelRewardDataHolder::Parse(Shipped("rewards.json").dump());
  // A number outside the table is no error: -1 and -3 read the first row, and 200 reads the last.
  EXPECT_EQ(manager.GetLevelData(-1).levelNumber, 1);
  EXPECT_EQ(manager.GetLevelRewardData(50).levelNumber, 50);
  EXPECT_EQ(manager.GetLevelObjective(-3, 1), 48);
  EXPECT_EQ(manager.GetLevelObjective(200, 2), 44);
  EXPECT_EQ(manager.GetLevelObjective(9, 3), 441);

  const auto reward = manager.GetLevelRewardData(0);
  EXPECT_EQ(reward.GetRewardTokens(2), reward.tokens_2_Star);
  // Star counts outside 1 to 3 pay nothing.
  EXPECT_EQ(reward.GetRewardTokens(0) + reward.GetRewardTokens(4), 0);
}

TEST(LevelsTest, ARecordTakesANewMatchAndKeepsItsBestResult) {
  LevelDef level{.isUnlocked = true, .achievedObjectives = {true, false, true}};
  // The first count finds two achieved objectives and the second, after the reset, finds none. The
  // best result therefore stays at 2 while starsAchieved_Temp falls to 0.
  level.SetStarsAchievedInLevel();
  level.ResetObjectivesAchieved();
  level.SetStarsAchievedInLevel();
  level.UpdateLevelDefinition({.star3_matchObjective = ObjectiveType::MAX_DOTS,
                               .star3_matchObjectiveValue = 4,
                               .matchPreview = "Rain"});
  EXPECT_TRUE(level.isUnlocked);
  EXPECT_EQ(level.GetStarsAchievedInLevel(), 2);
  EXPECT_EQ(level.starsAchieved_Temp, 0);
  EXPECT_EQ(level.matchPreview, "Rain");
  // Any objective number other than 1 or 2 reads the third star's entry, as 0 and 9 show here.
  EXPECT_EQ(level.GetMatchObjective(0), ObjectiveType::MAX_DOTS);
  EXPECT_EQ(level.GetMatchObjectiveValue(9), 4);
}

TEST(LevelsTest, StarsAreNeverLost) {
  P2::LevelStats stats;
  // One record takes all five results in turn, so the order matters: 5 and -1 are out of range and
  // ignored, and 1 cannot lower the 2 already held.
  for (const auto& [won, held] : {std::pair{5, 0}, {2, 2}, {1, 2}, {-1, 2}, {3, 3}}) {
    stats.UpdateObjectiveStatus(won);
    EXPECT_EQ(stats.GetStarsAchieved(), held);
  }
}

}  // namespace
}  // namespace Corvane
