/*
 * Keeps the score texts and the ball strip in step with ScoreTracker's static state. Both events
 * start UpdateScoreWithDelay, which waits, rewrites the texts and then either clears the strip for
 * a new over or redraws the latest ball. Changes to the strip go through ShowBall, so text,
 * markers and tint stay in agreement.
 */
#include "screens/hud/scoreboard_display.h"

#include <fmt/format.h>

#include <string>

#include "core/game_payloads.h"
#include "delivery/difficulty_manager.h"

namespace Corvane::P2 {

using namespace engine;

namespace {

std::string RunsWithStrikeMark(int runs, bool onStrike) {
  return std::to_string(runs) + (onStrike ? "*" : "");
}

std::string SlotText(int outcome) {
  if (outcome == ScoreTracker::kNotBowled) return "";
  return outcome == OutcomePayload::kWicket ? "W" : std::to_string(outcome);
}

const char* BowlerName(int bowlerClass) {
  switch (bowlerClass) {
    case DifficultyManager::LegSpin:
      return "Leg Spinner";
    case DifficultyManager::OffSpin:
      return "Off Spinner";
    default:
      return "Fast Bowler";
  }
}

}  // namespace

ScoreboardDisplay::ScoreboardDisplay() {
  Listen(EventID::EVENT_BOTH_READY_DELIVERY, &ScoreboardDisplay::Callback_Both_Ready_Delivery);
  Listen(EventID::EVENT_OUTCOME_UPDATE, &ScoreboardDisplay::Callback_Outcome_Update);
}

void ScoreboardDisplay::OnCreate() { SetDefaultValues(); }

void ScoreboardDisplay::Callback_Both_Ready_Delivery() { StartRoutine(UpdateScoreWithDelay(true)); }

void ScoreboardDisplay::Callback_Outcome_Update() { StartRoutine(UpdateScoreWithDelay(false)); }

void ScoreboardDisplay::SetDefaultValues() {
  currentScore->text = "0/0 (0)";
  currentRunRate->text = "Balls Faced: 0";
  youRuns->text = "0*";
  player2Runs->text = "0";
  runsNeeded->text = "0";
  ballsLeft->text = "0";
  bowlerType->text = "Bowler";
  ResetRunsPerBall();
  // Balls already in the tracker's history replace the empty slots, while the texts above keep
  // their defaults until the first event.
  UpdateHistoricalRunValues();
}

Routine ScoreboardDisplay::UpdateScoreWithDelay(bool isUpdateAtStartOfDelivery) {
  co_await wfs_point2;
  UpdateScore();
  UpdateBowlerType();
  // A count of 0 has two meanings. At the start of a delivery a new over begins, so the strip is
  // cleared; after an outcome the over has just ended, and its last ball still has to be drawn.
  if (isUpdateAtStartOfDelivery && ScoreTracker::GetBallsCompletedInCurrentOver() == 0) {
    ResetRunsPerBall();
  } else {
    UpdateRunPerBall();
  }
}

void ScoreboardDisplay::UpdateScore() {
  using Score = ScoreTracker;
  // With 27 runs, 1 wicket, 2 overs and 3 balls this reads "27/1 (2.3)"; the figure after the
  // point counts balls, not tenths.
  currentScore->text =
      fmt::format("{0}/{1} ({2}.{3})", Score::interimTeamRuns, Score::interimTeamWickets,
                  Score::GetOversCompleted(), Score::GetBallsCompletedInCurrentOver());
  currentRunRate->text = fmt::format("Balls Faced: {0}", Score::totalBallsFaced);
  youRuns->text = RunsWithStrikeMark(Score::runs_Player1, Score::isPlayer1OnStrike);
  player2Runs->text = RunsWithStrikeMark(Score::runs_Player2, !Score::isPlayer1OnStrike);
  runsNeeded->text = std::to_string(Score::GetTargetLeft());
  ballsLeft->text = std::to_string(Score::GetBallsLeft());
}

void ScoreboardDisplay::UpdateBowlerType() {
  bowlerType->text = BowlerName(DifficultyManager::bowlerType);
}

void ScoreboardDisplay::UpdateRunPerBall() {
  const int bowled = ScoreTracker::GetBallsCompletedInCurrentOver();
  // With 3 balls bowled the latest sits in slot 2; with 0 the over is complete, so 6 - 1 gives
  // slot 5.
  ShowBall((bowled > 0 ? bowled : ScoreTracker::ballsPerOver) - 1,
           ScoreTracker::interimLastBallOutcome);
}

void ScoreboardDisplay::ResetRunsPerBall() {
  for (int i = 0; i < ScoreTracker::ballsPerOver; ++i) ShowBall(i, ScoreTracker::kNotBowled);
}

void ScoreboardDisplay::UpdateHistoricalRunValues() {
  for (int i = 0; i < ScoreTracker::ballsPerOver; ++i) {
    ShowBall(i, ScoreTracker::runsPerBallHistory[i]);
  }
}

void ScoreboardDisplay::ShowBall(int slot, int outcome) {
  const bool bowled = outcome != ScoreTracker::kNotBowled;
  runsPerBall[slot]->text = SlotText(outcome);
  yetToBowlBalls[slot]->SetShown(!bowled);
  bowledBalls[slot]->SetShown(bowled);
  // An outcome without a tint gets white; at() alone would throw for it.
  bowledBalls[slot]->Get<UiGraphic>()->tint =
      ballTints.contains(outcome) ? ballTints.at(outcome) : kWhite;
}

}  // namespace Corvane::P2
