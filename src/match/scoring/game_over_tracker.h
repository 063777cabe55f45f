#pragma once

#include "core/bus_component.h"
#include "core/game_payloads.h"

namespace Corvane::P2 {

/// Decides the result when the innings ends, awards and saves the stars, and books the match.
class GameOverTracker : public BusComponent {
 public:
  static inline engine::Ref<GameOverTracker> Instance;
  /// IN_PROGRESS, WIN or LOSS. It stays readable until the next match begins.
  static inline GameResult gameResult = GameResult::IN_PROGRESS;

  /// The stars of this match: 1 to 3 after a win, else 0.
  int currentGameStarCount = 0;

  GameOverTracker();

  /// The player declined to save his wicket: books a loss, then announces it.
  void ForceEndGameFromAcceptDefeat();

 protected:
  void OnCreate() override;

 private:
  void Callback_End_Of_Innings();
  void CheckForGameOverCondition();
  void UpdateStarCount();
  static void EventMatchCompleted();

  bool hasGameEnded = false;
};

}  // namespace Corvane::P2
