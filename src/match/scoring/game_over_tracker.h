#pragma once

#include "core/bus_component.h"
#include "core/game_payloads.h"

namespace Corvane::P2 {

/// Decides the result when the innings ends, awards the stars and pays the coins, and books the
/// match.
///
/// A win's stars and coins reach the save file in one write, as the innings ends, so that the game
/// cannot be left with one and without the other, however it is stopped before the result screen.
class GameOverTracker : public BusComponent {
 public:
  static inline engine::Ref<GameOverTracker> Instance;
  /// IN_PROGRESS, WIN or LOSS. It stays readable until the next match begins.
  static inline GameResult gameResult = GameResult::IN_PROGRESS;

  /// The stars of this match: 1 to 3 after a win, else 0.
  int currentGameStarCount = 0;

  GameOverTracker();

  /// The player declined to save his wicket: pays nothing and books a loss, then announces it.
  void ForceEndGameFromAcceptDefeat();

 protected:
  void OnCreate() override;

 private:
  void Callback_End_Of_Innings();
  void CheckForGameOverCondition();
  void UpdateStarCount();
  /// After a win, credits the coins of the level's best stars, which writes the save file; after a
  /// loss, 0. Either way it is recorded.
  static void PayCoinReward();
  static void EventMatchCompleted();

  bool hasGameEnded = false;
};

}  // namespace Corvane::P2
