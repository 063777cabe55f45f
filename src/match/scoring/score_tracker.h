#pragma once

#include <array>

#include "core/singleton.h"

namespace Corvane {

/// The score of the innings. Counts each ball at its outcome and announces what the ball brought
/// about: the end of the innings, a wicket or the end of the over, and never more than one.
///
/// Player 1 is the player's own batsman and player 2 his partner, who is replaced when out. The
/// state is static and outlives the match, until the next innings resets it.
class ScoreTracker : public Singleton<ScoreTracker> {
 public:
  /// In `runsPerBallHistory`, a ball that is still to come.
  static constexpr int kNotBowled = -1;

  static inline int maxWickets = 10;
  static inline int maxOvers = 50;
  static constexpr int ballsPerOver = 6;
  static constexpr int currentInnings = 2;
  /// Team runs that win the match.
  static int target() { return target_; }
  /// Balls of this match, wickets included, without those that the level starts with.
  static inline int totalBallsFaced = 0;

  // The team's score, with the level's starting score and the ball last counted.
  static inline int interimTeamRuns = 0;
  static inline int interimTeamWickets = 0;
  static inline int interimOverallBallsCompleted = 0;
  static inline int interimLastBallOutcome = 0;

  /// Names the striker of the last ball until the next delivery starts.
  static inline bool isPlayer1OnStrike = false;
  static inline int runs_Player1 = 0;
  static inline int runs_Player2 = 0;
  /// The outcomes of the current over.
  static inline std::array<int, ballsPerOver> runsPerBallHistory{
      kNotBowled, kNotBowled, kNotBowled, kNotBowled, kNotBowled, kNotBowled};

  /// Balls hit for runs.
  static inline int connection_Count = 0;
  /// Dot balls.
  static inline int miss_Count = 0;
  static inline int six_Count = 0;
  static inline int four_Count = 0;
  /// Wickets, saved ones included.
  static inline int out_Count = 0;

  ScoreTracker();

  /// Never below 0.
  static int GetTargetLeft();
  /// Never below 0.
  static int GetBallsLeft();
  static int GetOversCompleted();
  /// 0 to 5.
  static int GetBallsCompletedInCurrentOver();
  /// Runs an over; 0 before the first ball.
  static float GetTeamCurrentRR();
  /// Balls that were not wickets.
  static int GetTotalBallsDelivered();

  /// Takes back the wicket that the player has saved. Its ball still counts.
  static void ReverseWicketLoss();

  /// Takes the limits, the target and the starting score from the selected level, if there is one.
  void SetGameRules();

 protected:
  void OnCreate() override;

 private:
  void Callback_Innings_Start();
  void Callback_Both_Ready_Delivery();
  void Callback_Outcome_Update(const Payload& payload);
  void Callback_End_Of_Over();

  static void ResetAllValues();
  static void UpdateScoresInterim(int outcome);
  static void UpdateDataForAnalytics(int outcome);
  static void CheckForInningsOrOverEnd();
  static void UpdatePlayerOnStrike();

  static const engine::RunReset kReset;
  static inline int target_ = 0;
};

}  // namespace Corvane
