#pragma once

#include "core/bus_component.h"

namespace Corvane::P2 {

/// Directs a match: puts up the HUD, starts the innings and, after each delivery, decides what
/// comes next: the result, the offer to save a wicket, the change of over, or the next ball.
class GameCycleManager : public BusComponent {
 public:
  static inline engine::Ref<GameCycleManager> Instance;

  GameCycleManager();

  /// Starts the next delivery. A popup that the cycle opened hands play back with it.
  static void ResumeGameplay();

  /// Opens the result screen, once GameOverTracker has announced the accepted defeat.
  void ForceEndGameFromAcceptDefeat();

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  engine::Routine TriggerBothReadyDelivery();
  void ShowUiScreenIfNeeded();

  void Callback_Both_Ready_Delivery();
  void Callback_End_Of_Delivery();
  void Callback_End_Of_Over();
  void Callback_Wicket_Lost(const Payload& payload);
  void Callback_Announce_Game_Over();

  // What the ball of this delivery brought about.
  bool hasOverEnded = false;
  bool hasGameEnded = false;
  bool hasPlayer1LostWicket = false;
  const engine::Wait bothRedyDeliveryWaitTime = engine::Seconds(4);
};

}  // namespace Corvane::P2
