/*
 * Checks that a casual player can win level 1 with the tap batting model without paying for a
 * save.
 */
#include "play/play_test.h"
#include "playtest/players/innings.h"

namespace {

using TapMatchTest = PlayTest;

TEST_F(TapMatchTest, ACasualPlayerWinsTheFirstLevelByTapping) {
  options.game.batting = content::BattingModel::Tap;
  playtest::Driver& driver = Launch();
  driver.Level(1);
  EXPECT_TRUE(playtest::Bat(driver, playtest::PlayerKind::Casual, 0).won);
}

}  // namespace
