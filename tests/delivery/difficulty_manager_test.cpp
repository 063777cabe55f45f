/*
 * Drives a DifficultyManager in a test world by publishing match events and checks the delivery
 * key that it announces for each ball. The manager asks the fixture's ball counter which ball is
 * due, so a test picks the ball by setting that counter. The stored overs and the bowler type are
 * static, so one over's shuffle is still there for the next, until a relaunch.
 */
#include "delivery/difficulty_manager.h"

#include <gmock/gmock.h>

#include <set>

#include "delivery/delivery_data.h"
#include "delivery/stock_overs.h"
#include "progress/global_variables.h"
#include "support/world_test.h"

namespace Corvane {
namespace {

using testing::ElementsAre;

class DifficultyManagerTest : public WorldTest {
 protected:
  DifficultyManagerTest() {
    Spawn<DifficultyManager>([this](DifficultyManager& manager) {
      manager.ballsCompletedInOver = [this] { return ball; };
    });
  }

  Over BowlAnOver() {
    Over keys;
    for (ball = 0; ball < std::ssize(keys); ++ball) {
      Publish(EventID::EVENT_BOTH_READY_DELIVERY);
      // The key comes half a second after the event, so 0.6 seconds lets it arrive before the
      // counter moves on.
      RunSeconds(0.6f);
      keys[ball] = PayloadsOf(EventID::EVENT_BALL2_INPUT_RECEIVED).back().As<std::string>();
    }
    return keys;
  }

  int ball = 0;
};

TEST_F(DifficultyManagerTest, AnnouncesTheBallThatIsDueHalfASecondAfterTheRunUpBegins) {
  Publish(EventID::EVENT_BOTH_READY_DELIVERY);
  RunFrames(29);
  EXPECT_EQ(CountOf(EventID::EVENT_BALL2_INPUT_RECEIVED), 0);
  // Changed after the event and one frame before the announcement, which shows that the count is
  // read when the delay ends.
  ball = 2;
  RunFrames(1);
  EXPECT_EQ(PayloadsOf(EventID::EVENT_BALL2_INPUT_RECEIVED).at(0).As<std::string>(), "0_1_23");
}

TEST_F(DifficultyManagerTest, TheFirstFiveLevelsRepeatTheirOwnOver) {
  GlobalVariables::CurrentSelectedLevelIndex = 4;
  for (const EventID event : {EventID::EVENT_INNINGS_START, EventID::EVENT_END_OF_OVER}) {
    Publish(event);
    EXPECT_THAT(BowlAnOver(),
                ElementsAre("0_1_33", "0_1_43", "0_1_53", "0_1_13", "0_1_23", "0_1_43"));
    EXPECT_EQ(DifficultyManager::bowlerType, DifficultyManager::Fast);
  }
}

TEST_F(DifficultyManagerTest, LaterLevelsShuffleTheStoredOverUntilTheNextLaunch) {
  GlobalVariables::CurrentSelectedLevelIndex = 5;
  std::set<int> bowlers;
  for (int over = 0; over < 20; ++over) {
    Publish(EventID::EVENT_END_OF_OVER);
    bowlers.insert(DifficultyManager::bowlerType);
    const P1::BowlerType& bowler =
        P1::SelectBowler(DifficultyManager::bowlerType, P1::DeliveryData::fast,
                         P1::DeliveryData::offSpin, P1::DeliveryData::leggSpin);
    // The stored over itself is shuffled, so the six keys just bowled must equal one of the
    // bowler's stored overs.
    EXPECT_THAT(bowler.difficulty1, testing::Contains(BowlAnOver()));
  }
  EXPECT_THAT(bowlers, ElementsAre(0, 1, 2));
  EXPECT_NE(P1::DeliveryData::offSpin.difficulty1, P1::OffSpinOvers().difficulty1);

  Relaunch();
  EXPECT_EQ(P1::DeliveryData::offSpin.difficulty1, P1::OffSpinOvers().difficulty1);
}

TEST_F(DifficultyManagerTest, DifficultyRisesByBandsOfLevels) {
  const std::pair<int, std::set<int>> bands[] = {
      {4, {0}},     {5, {1}},     {9, {1}},     {10, {1, 2}}, {20, {1, 2}},
      {21, {2, 3}}, {30, {2, 3}}, {31, {3, 4}}, {40, {3, 4}}, {41, {4, 5, 6}},
  };
  for (const auto& [level, expected] : bands) {
    std::set<int> drawn;
    // Forty draws make a missing value very unlikely, and comparing whole sets also catches a
    // value from outside the band.
    for (int draw = 0; draw < 40; ++draw) drawn.insert(DifficultyManager::GetDifficultyType(level));
    EXPECT_EQ(drawn, expected) << "level index " << level;
  }
}

TEST(DeliveryKeyText, SplitsAtEveryUnderscore) {
  // Two underscores in a row and one at the end each yield an empty part.
  EXPECT_THAT(DifficultyManager::GetStringArray("28__35_"), ElementsAre("28", "", "35", ""));
  EXPECT_EQ(DifficultyManager::GetDeliveryType("28_1_35"), 28);
}

}  // namespace
}  // namespace Corvane
