/*
 * Lets simulated players of differing skill bat in real matches, and checks both single answers
 * and averages over many balls. The short tests use the command interface and one innings, while
 * the long ones gather a tally over many seeded matches and compare the players by it. Since the
 * play is random, those comparisons leave wide margins.
 */
#include <map>

#include "core/game_payloads.h"
#include "play/play_test.h"
#include "playtest/commands.h"
#include "playtest/players/innings.h"

namespace {

using playtest::PlayerKind;

constexpr int kCaught = Corvane::OutcomePayload::kWicket;
// Both dismissals arrive as the same outcome, so the tally needs a key of its own for a ball that
// hit the stumps.
constexpr int kBowled = kCaught + 1;

using SimulatedPlayers = PlayTest;

TEST_F(SimulatedPlayers, BatPlaysOnToTheResultAndPaysForNoMoreWicketsThanItMay) {
  Launch();
  EXPECT_EQ(RunCommand(*game, "bat casual")["error"], "no match is open");
  game->Level(12);
  EXPECT_EQ(RunCommand(*game, "bat nobody")["ok"], false);

  const playtest::Json answer = RunCommand(*game, "bat idle 1");
  EXPECT_EQ(answer["won"], false);
  EXPECT_EQ(answer["contacts"], 0);
  EXPECT_EQ(answer["saves"], 1);
  EXPECT_THAT(answer["outcomes"].get<std::vector<int>>(), testing::Each(testing::AnyOf(0, 10)));
  EXPECT_TRUE(game->FindUi("OnClickContinueToMainMenu"));
}

TEST_F(SimulatedPlayers, PlayInAWindowOfAnySize) {
  options.windowSize = {1024, 768};
  Launch().Level(1);
  const playtest::InningsResult innings = Bat(*game, PlayerKind::Expert, 2);
  EXPECT_TRUE(innings.won);
  EXPECT_EQ(innings.stars, 3);
}

class LongSimulatedPlayers : public PlayTest {
 protected:
  struct Tally {
    float balls = 0;
    float contacts = 0;
    float runs = 0;
    std::map<int, int> outcomes;

    float ContactRate() const { return contacts / balls; }
    float RunRate() const { return runs / balls; }
  };

  /// Goes round the first `levels` levels, two overs at a time.
  Tally Face(PlayerKind player, int levels, int balls) {
    // Seed and level both follow from the match number, so a run can be repeated: with 5 levels,
    // match 5 has seed 6 and level 1 again. The total is checked only between matches, so the last
    // one may carry it past `balls`.
    Tally tally;
    for (int match = 0; tally.balls < static_cast<float>(balls); ++match) {
      options.seed = match + 1;
      Launch().Level(1 + match % levels);
      bool hitTheStumps = false;
      const auto watch = game->Observe([&](EventID event, const Payload& payload) {
        // The stumps are hit before the outcome is announced, so the flag is kept until then and
        // cleared for the next delivery.
        if (event == EventID::EVENT_BALL2_CONTACT_WITH_STUMP) hitTheStumps = true;
        if (event == EventID::EVENT_BOTH_READY_DELIVERY) hitTheStumps = false;
        if (event != EventID::EVENT_OUTCOME_UPDATE) return;
        const int outcome = Corvane::OutcomePayload::From(payload).outcome;
        ++tally.outcomes[hitTheStumps ? kBowled : outcome];
        ++tally.balls;
        // A wicket's outcome is a code and not a number of runs.
        if (outcome != kCaught) tally.runs += static_cast<float>(outcome);
      });
      playtest::Innings innings(*game, player);
      while (!innings.IsOver() && innings.Result().outcomes.size() < 12) innings.Step();
      tally.contacts += static_cast<float>(innings.Result().contacts);
    }
    return tally;
  }
};

TEST_F(LongSimulatedPlayers, TheBatIsForgivingAndSkillTells) {
  EXPECT_GT(Face(PlayerKind::Novice, 5, 1000).ContactRate(), 0.6f);

  // Not const, because looking up an outcome in the map inserts a zero when it never occurred.
  Tally casual = Face(PlayerKind::Casual, 50, 1000);
  EXPECT_GT(casual.ContactRate(), 0.75f);
  for (const int outcome : {0, 1, 2, 3, 4, 6, kCaught, kBowled}) {
    EXPECT_GT(casual.outcomes[outcome], 0) << outcome;
    // With 1000 balls, an outcome fails here from 400 upward.
    EXPECT_LT(casual.outcomes[outcome], 0.4f * casual.balls) << outcome;
  }

  const Tally expert = Face(PlayerKind::Expert, 50, 1000);
  EXPECT_GT(expert.ContactRate(), 0.9f);

  const Tally novice = Face(PlayerKind::Novice, 50, 500);
  EXPECT_GT(expert.RunRate(), 1.2f * casual.RunRate());
  EXPECT_GT(casual.RunRate(), 1.2f * novice.RunRate());
  EXPECT_GT(novice.RunRate(), 4 * Face(PlayerKind::Monkey, 20, 150).RunRate());
}

}  // namespace
