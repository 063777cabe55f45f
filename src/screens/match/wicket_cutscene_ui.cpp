/*
 * Ends the interlude at whichever comes first, the skip or the timer. Both share one flag, which
 * is cleared at each opening.
 */
#include "screens/match/wicket_cutscene_ui.h"

#include "core/navigation/screen_manager.h"
#include "match/scoring/game_cycle_manager.h"

namespace Corvane::P2 {
namespace {

constexpr float kCutsceneSeconds = 3;

}  // namespace

void WicketCutsceneUi::OnClickSkip() {
  if (!hasTrigerredContinue) FinishCutscene();
}

void WicketCutsceneUi::OnEnable() {
  hasTrigerredContinue = false;
  CallAfter(kCutsceneSeconds, [this] { StartTimer(); });
}

void WicketCutsceneUi::StartTimer() {
  // A skip does not cancel the timer here, so a late call has to find the flag set and do nothing.
  if (!hasTrigerredContinue) FinishCutscene();
}

void WicketCutsceneUi::FinishCutscene() {
  hasTrigerredContinue = true;
  ScreenManager::Instance->CloseLastAdditiveScreen();
  GameCycleManager::ResumeGameplay();
}

}  // namespace Corvane::P2
