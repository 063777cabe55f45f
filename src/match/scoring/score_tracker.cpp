/*
 * Keeps the score in static fields that four events drive. The start of an innings loads the
 * level's rules and clears the counters, the start of a delivery works out the strike from the
 * ball before, and an outcome books the runs or the wicket, counts the ball and announces what
 * follows. The strike moves only when a delivery starts, so the booking of an outcome still sees
 * the batsman who faced it.
 */
#include "match/scoring/score_tracker.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/corvane_utils.h"
#include "core/game_payloads.h"
#include "progress/global_variables.h"
#include "progress/player_data_manager2.h"

namespace Corvane {
namespace {

constexpr int kWicket = OutcomePayload::kWicket;

void Announce(const char* what, EventID event, const Payload& payload = {}) {
  CorvaneUtils::Log(fmt::format("ScoreTracker,CheckForInningsOrOverEnd, {}", what));
  OvroEventHandler::TriggerEvent(event, payload);
}

void LogBallsInOver(const char* routine) {
  CorvaneUtils::Log(fmt::format("ScoreTracker, {}, BallsCompletedInCurrentOver: {}", routine,
                                ScoreTracker::GetBallsCompletedInCurrentOver()));
}

}  // namespace

const engine::RunReset ScoreTracker::kReset{[] {
  maxWickets = 10;
  maxOvers = 50;
  target_ = interimTeamRuns = interimTeamWickets = interimOverallBallsCompleted = 0;
  ResetAllValues();
}};

ScoreTracker::ScoreTracker() {
  Listen(EventID::EVENT_INNINGS_START, &ScoreTracker::Callback_Innings_Start);
  Listen(EventID::EVENT_BOTH_READY_DELIVERY, &ScoreTracker::Callback_Both_Ready_Delivery);
  Listen(EventID::EVENT_OUTCOME_UPDATE, &ScoreTracker::Callback_Outcome_Update);
  Listen(EventID::EVENT_END_OF_OVER, &ScoreTracker::Callback_End_Of_Over);
}

// With a target of 100 and 103 runs this gives 0, not -3, so a test for 0 also recognises a chase
// that overshot.
int ScoreTracker::GetTargetLeft() { return std::max(target_ - interimTeamRuns, 0); }

int ScoreTracker::GetBallsLeft() {
  return std::max(maxOvers * ballsPerOver - interimOverallBallsCompleted, 0);
}

int ScoreTracker::GetOversCompleted() { return interimOverallBallsCompleted / ballsPerOver; }

int ScoreTracker::GetBallsCompletedInCurrentOver() {
  return interimOverallBallsCompleted % ballsPerOver;
}

float ScoreTracker::GetTeamCurrentRR() {
  if (interimOverallBallsCompleted == 0) return 0;
  // Overs are fractional here: 45 runs off 9 balls are 1.5 overs and a rate of 30. Integer
  // division would make it 1 over and a rate of 45.
  const float overs = static_cast<float>(interimOverallBallsCompleted) / ballsPerOver;
  return static_cast<float>(interimTeamRuns) / overs;
}

int ScoreTracker::GetTotalBallsDelivered() { return connection_Count + miss_Count; }

void ScoreTracker::ReverseWicketLoss() { --interimTeamWickets; }

void ScoreTracker::SetGameRules() {
  const auto manager = PlayerDataManager2::Instance();
  // Without a manager the limits and the team score stay as they were.
  if (!manager) return;
  const LevelDef& level = manager->GetLevelData(GlobalVariables::CurrentSelectedLevelIndex);
  maxWickets = level.maxWickets;
  maxOvers = level.maxOvers;
  target_ = level.star1_matchObjectiveValue;
  interimTeamWickets = level.wicketsLost;
  interimTeamRuns = level.currentScore;
  // 4 overs and 3 balls start the count at 27.
  interimOverallBallsCompleted = level.ballsComplete + level.oversComplete * ballsPerOver;
}

// Fills the state as soon as the object exists; EVENT_INNINGS_START later runs the same setup
// again.
void ScoreTracker::OnCreate() { Callback_Innings_Start(); }

void ScoreTracker::Callback_Innings_Start() {
  SetGameRules();
  ResetAllValues();
}

void ScoreTracker::Callback_Both_Ready_Delivery() {
  UpdatePlayerOnStrike();
  LogBallsInOver("Callback_Both_Ready_Delivery");
}

void ScoreTracker::Callback_Outcome_Update(const Payload& payload) {
  interimLastBallOutcome = OutcomePayload::From(payload).outcome;
  ++totalBallsFaced;
  // Must come before CheckForInningsOrOverEnd, which judges the totals with this ball included.
  UpdateScoresInterim(interimLastBallOutcome);
  UpdateDataForAnalytics(interimLastBallOutcome);
  CheckForInningsOrOverEnd();
  LogBallsInOver("Callback_Outcome_Update");
}

void ScoreTracker::Callback_End_Of_Over() { runsPerBallHistory.fill(kNotBowled); }

// Leaves the limits and the team score alone, because Callback_Innings_Start has just had them
// loaded from the level.
void ScoreTracker::ResetAllValues() {
  totalBallsFaced = interimLastBallOutcome = runs_Player1 = runs_Player2 = 0;
  connection_Count = miss_Count = six_Count = four_Count = out_Count = 0;
  // When the level starts at the top of an over, the first UpdatePlayerOnStrike flips this, and
  // player 1 faces the first ball.
  isPlayer1OnStrike = false;
  runsPerBallHistory.fill(kNotBowled);
}

void ScoreTracker::UpdateScoresInterim(int outcome) {
  if (outcome == kWicket) {
    ++interimTeamWickets;
    // The next partner starts from 0, while player 1 keeps his runs because his wicket may be
    // saved.
    if (!isPlayer1OnStrike) runs_Player2 = 0;
  } else {
    interimTeamRuns += outcome;
    (isPlayer1OnStrike ? runs_Player1 : runs_Player2) += outcome;
  }
  // The slot is read before the count goes up: the sixth ball finds 5 balls completed and fills
  // slot 5. Counting first would wrap it to slot 0.
  runsPerBallHistory.at(GetBallsCompletedInCurrentOver()) = outcome;
  ++interimOverallBallsCompleted;
}

void ScoreTracker::UpdateDataForAnalytics(int outcome) {
  if (outcome == 0) ++miss_Count;
  if ((outcome >= 1 && outcome <= 4) || outcome == 6) ++connection_Count;
  if (outcome == 4) ++four_Count;
  if (outcome == 6) ++six_Count;
  if (outcome == kWicket) ++out_Count;
}

void ScoreTracker::CheckForInningsOrOverEnd() {
  const bool isChaseOver = GetTargetLeft() == 0 || GetBallsLeft() == 0;
  const bool isWicket = interimLastBallOutcome == kWicket;
  // Player 1 may yet save his wicket, so it comes before the wicket limit and the over's end.
  if (!isChaseOver && isWicket && isPlayer1OnStrike) {
    Announce("EVENT_WICKET_LOST, Player 1", EventID::EVENT_WICKET_LOST, 1);
  } else if (isChaseOver || interimTeamWickets >= maxWickets) {
    // Tested before the over's end, so an innings that finishes on a sixth ball is announced as
    // the innings alone.
    Announce("EVENT_END_OF_INNINGS", EventID::EVENT_END_OF_INNINGS);
  } else if (GetBallsCompletedInCurrentOver() == 0) {
    // The ball is already counted, so 0 means that it completed an over. A partner's wicket on
    // that ball is not announced separately.
    Announce("EVENT_END_OF_OVER", EventID::EVENT_END_OF_OVER);
  } else if (isWicket) {
    Announce("EVENT_WICKET_LOST, Player 2", EventID::EVENT_WICKET_LOST, 0);
  }
}

void ScoreTracker::UpdatePlayerOnStrike() {
  const int outcome = interimLastBallOutcome;
  const bool crossed = outcome == 1 || outcome == 3;
  // An odd run off the last ball of an over changes the strike once, not twice.
  if (crossed || (GetBallsCompletedInCurrentOver() == 0 && outcome % 2 == 0)) {
    isPlayer1OnStrike = !isPlayer1OnStrike;
  }
  CorvaneUtils::Log(fmt::format("ScoreTracker,UpdatePlayerOnStrike, isPlayer1OnStrike - {}",
                                isPlayer1OnStrike ? "True" : "False"));
}

}  // namespace Corvane
