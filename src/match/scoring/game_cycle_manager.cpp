/*
 * Runs the loop from one delivery to the next. Scoring events raise flags, and the end of the
 * delivery makes ShowUiScreenIfNeeded read them and either open a screen or start the next ball at
 * once. The start of a delivery clears the flags, so they must be raised between that event and
 * the end of the delivery they belong to.
 */
#include "match/scoring/game_cycle_manager.h"

#include "core/corvane_utils.h"
#include "core/navigation/screen_manager.h"
#include "progress/global_variables.h"

namespace Corvane::P2 {

GameCycleManager::GameCycleManager() {
  Listen(EventID::EVENT_BOTH_READY_DELIVERY, &GameCycleManager::Callback_Both_Ready_Delivery);
  Listen(EventID::EVENT_END_OF_DELIVERY, &GameCycleManager::Callback_End_Of_Delivery);
  Listen(EventID::EVENT_END_OF_OVER, &GameCycleManager::Callback_End_Of_Over);
  Listen(EventID::EVENT_WICKET_LOST, &GameCycleManager::Callback_Wicket_Lost);
  Listen(EventID::EVENT_ANNOUNCE_GAME_OVER, &GameCycleManager::Callback_Announce_Game_Over);
}

void GameCycleManager::ResumeGameplay() {
  OvroEventHandler::TriggerEvent(EventID::EVENT_BOTH_READY_DELIVERY);
}

// Relies on the game-over flag being set already; otherwise the wicket flag would bring up the
// save screen again.
void GameCycleManager::ForceEndGameFromAcceptDefeat() { ShowUiScreenIfNeeded(); }

void GameCycleManager::OnCreate() { Instance = this; }

void GameCycleManager::OnFirstFrame() {
  ScreenManager::Instance->ChangeScreen(Screen::HUD, ScreenType::Replace);
  // Comes before the wait, so that the innings is set up before the first delivery starts.
  OvroEventHandler::TriggerEvent(EventID::EVENT_INNINGS_START);
  StartRoutine(TriggerBothReadyDelivery());
}

engine::Routine GameCycleManager::TriggerBothReadyDelivery() {
  co_await bothRedyDeliveryWaitTime;
  ResumeGameplay();
}

void GameCycleManager::ShowUiScreenIfNeeded() {
  // Asked first because after an accepted defeat the wicket flag is still set too.
  if (hasGameEnded) {
    CorvaneUtils::Log("GameCycleManager, ShowUiScreenIfNeeded, Game Over Screen");
    GlobalVariables::HasUserFinishedAnyLevel = true;
    ScreenManager::Instance->ChangeScreen(Screen::GameOver, ScreenType::Replace);
  } else if (hasPlayer1LostWicket) {
    CorvaneUtils::Log("GameCycleManager, ShowUiScreenIfNeeded, Save Wicket Screen");
    ScreenManager::Instance->ChangeScreen(Screen::SaveWicket, ScreenType::Additive_Hide);
  } else if (hasOverEnded) {
    CorvaneUtils::Log("GameCycleManager, ShowUiScreenIfNeeded, Over Change Screen");
    ScreenManager::Instance->ChangeScreen(Screen::OverChange, ScreenType::Additive_Hide);
  } else {
    ResumeGameplay();
  }
}

void GameCycleManager::Callback_Both_Ready_Delivery() {
  hasOverEnded = hasGameEnded = hasPlayer1LostWicket = false;
}

void GameCycleManager::Callback_End_Of_Delivery() { ShowUiScreenIfNeeded(); }

void GameCycleManager::Callback_End_Of_Over() { hasOverEnded = true; }

void GameCycleManager::Callback_Wicket_Lost(const Payload& payload) {
  // The partner's wicket carries 0 and leaves the flag false, so it brings up no save screen.
  hasPlayer1LostWicket = payload.As<int>() == 1;
}

void GameCycleManager::Callback_Announce_Game_Over() { hasGameEnded = true; }

}  // namespace Corvane::P2
