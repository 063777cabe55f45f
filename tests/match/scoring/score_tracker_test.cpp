/*
 * Checks how the score tracker turns ball outcomes into announcements, strike changes and innings
 * figures. StartInnings sets up a level and a tracker, Bowl plays a list of outcomes as full
 * deliveries and answers with the announcements of the last one, and the tests then read the
 * tracker's static figures.
 */
#include "match/scoring/score_tracker.h"

#include <string>
#include <vector>

#include "core/game_payloads.h"
#include "progress/player_data_manager2.h"
#include "support/world_test.h"

namespace Corvane {
namespace {

using testing::ElementsAre;

constexpr int W = OutcomePayload::kWicket;

class ScoreTrackerTest : public WorldTest {
 protected:
  /// The world runs no frame here, so the manager never goes to its save file.
  void StartInnings(const LevelDef& level) {
    // One test plays many innings, so each begins with a relaunch. The level is put in place
    // before the tracker is spawned, so that it is there to be read.
    Relaunch();
    Spawn<PlayerDataManager2>([&](auto& manager) { manager._levelDataHolder.levelData = {level}; });
    Spawn<ScoreTracker>();
  }

  /// Answers what was announced after the last ball.
  std::string Bowl(const std::vector<int>& outcomes) {
    for (const int outcome : outcomes) {
      Publish(EventID::EVENT_BOTH_READY_DELIVERY);
      published.clear();
      Publish(EventID::EVENT_OUTCOME_UPDATE, OutcomePayload{outcome}.ToMap());
    }
    std::string announced;
    // The words are joined, so a case that expects "innings" also fails if "over" or a wicket was
    // announced beside it. An empty list of outcomes answers an empty string.
    for (const auto& [event, payload, time] : published) {
      if (event == EventID::EVENT_END_OF_INNINGS) announced += "innings";
      if (event == EventID::EVENT_END_OF_OVER) announced += "over";
      if (event == EventID::EVENT_WICKET_LOST) announced += payload.As<int>() ? "you" : "partner";
    }
    return announced;
  }

  const LevelDef chase{.star1_matchObjectiveValue = 20, .maxOvers = 2, .maxWickets = 2};
};

// The order of weight shows in pairs of cases. Your wicket on the sixth ball hides the end of the
// over, but after a single the partner is on strike and his wicket is hidden by it. In {1, W, 1,
// W} the second single brings you back on strike, and your wicket is announced even though it is
// the second of two.
TEST_F(ScoreTrackerTest, EachBallAnnouncesOnlyTheWeightiestThingThatItBroughtAbout) {
  const std::pair<std::vector<int>, std::string> cases[] = {
      {{4}, ""},
      {{W}, "you"},
      {{1, W}, "partner"},
      {{0, 0, 0, 0, 0, 6}, "over"},
      {{0, 0, 0, 0, 0, W}, "you"},
      {{1, 0, 0, 0, 0, W}, "over"},
      {{1, W, W}, "innings"},
      {{1, W, 1, W}, "you"},
      {{6, 6, 6, 0, 0, 2}, "innings"},
      {{0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, W}, "innings"},
  };
  for (const auto& [outcomes, announced] : cases) {
    StartInnings(chase);
    EXPECT_EQ(Bowl(outcomes), announced) << testing::PrintToString(outcomes);
  }
}

// A single on the sixth ball gives one change, not two that cancel out, so the partner faces next.
// Your own wicket leaves the strike with you.
TEST_F(ScoreTrackerTest, TheStrikeChangesOnOddRunsAndOnceAtTheEndOfAnOver) {
  const std::pair<std::vector<int>, bool> cases[] = {
      {{}, true},
      {{2, 4, 6}, true},
      {{W}, true},
      {{3}, false},
      {{1, 1}, true},
      {{0, 0, 0, 0, 0, 0}, false},
      {{1, W}, false},
      {{0, 0, 0, 0, 0, 1}, false},
      {{0, 0, 0, 0, 0, W}, false},
  };
  for (const auto& [outcomes, isPlayer1OnStrike] : cases) {
    StartInnings(chase);
    Bowl(outcomes);
    // The strike is read once the next delivery has begun, when any change from the last ball has
    // taken effect.
    Publish(EventID::EVENT_BOTH_READY_DELIVERY);
    EXPECT_EQ(ScoreTracker::isPlayer1OnStrike, isPlayer1OnStrike)
        << testing::PrintToString(outcomes);
  }
}

TEST_F(ScoreTrackerTest, AnInningsJoinedPartWayCountsOnFromTheLevelsScore) {
  StartInnings({.star1_matchObjectiveValue = 50,
                .maxOvers = 10,
                .oversComplete = 3,
                .ballsComplete = 1,
                .currentScore = 30,
                .maxWickets = 10,
                .wicketsLost = 4});
  // The partner faces first: his 4 goes with his wicket, his successor makes 3, and that odd score
  // brings player 1 on strike for the 6. The team has 30 + 13 = 43 of 50, and 19 + 4 = 23 of 60
  // balls are gone. The history begins with -1 for the ball bowled before joining.
  Bowl({4, W, 3, 6});

  EXPECT_THAT(ScoreTracker::runsPerBallHistory, ElementsAre(-1, 4, W, 3, 6, -1));
  EXPECT_EQ(ScoreTracker::runs_Player1, 6);
  EXPECT_EQ(ScoreTracker::runs_Player2, 3) << "the new partner starts from nothing";
  EXPECT_EQ(ScoreTracker::GetTargetLeft(), 7);
  EXPECT_EQ(ScoreTracker::GetBallsLeft(), 37);
  EXPECT_EQ(ScoreTracker::totalBallsFaced, 4);
  EXPECT_EQ(ScoreTracker::interimTeamWickets, 5);

  // This sixth ball completes the fourth over, which empties the history and makes the rate 43 /
  // 4. The wicket counts as neither a connection nor a miss.
  Bowl({0});
  EXPECT_THAT(ScoreTracker::runsPerBallHistory, testing::Each(-1));
  EXPECT_FLOAT_EQ(ScoreTracker::GetTeamCurrentRR(), 43.0f / 4);
  EXPECT_THAT((std::vector{ScoreTracker::connection_Count, ScoreTracker::miss_Count,
                           ScoreTracker::four_Count, ScoreTracker::six_Count,
                           ScoreTracker::out_Count, ScoreTracker::GetTotalBallsDelivered()}),
              ElementsAre(3, 1, 1, 1, 1, 4));
}

TEST_F(ScoreTrackerTest, ASavedWicketNoLongerCountsTowardTheLimit) {
  StartInnings(chase);
  Bowl({W});
  ScoreTracker::ReverseWicketLoss();
  // Without the reversal this would be the second of two wickets and end the innings. The ball of
  // the saved wicket still counts as faced.
  EXPECT_EQ(Bowl({1, W}), "partner");
  EXPECT_EQ(ScoreTracker::totalBallsFaced, 3);
}

}  // namespace
}  // namespace Corvane
