/*
 * Refills the popup from the selected level each time it is enabled. The saved stars are read
 * first, since the objective rows are set up with them.
 */
#include "screens/match/overchange_pause_ui.h"

#include <string>

#include "core/navigation/screen_manager.h"
#include "match/scoring/game_cycle_manager.h"
#include "progress/selected_level.h"
#include "services/analytics/all_analytics_manager.h"

namespace Corvane::P2 {

void OverchangePauseUi::OnClickContinue() {
  // Closed before play resumes, so that the HUD is listening again when the next ball is
  // announced.
  ScreenManager::Instance->CloseLastAdditiveScreen();
  GameCycleManager::ResumeGameplay();
  AllAnalyticsManager::instance->RecordOverChangePopup("continue");
}

void OverchangePauseUi::OnEnable() {
  SetDataForUi();
  InitializeObjectives();
  SetMatchRewards();
  AllAnalyticsManager::instance->RecordOverChangePopup("trigger");
}

void OverchangePauseUi::SetDataForUi() { starCount = SelectedLevel::SavedStars(); }

void OverchangePauseUi::InitializeObjectives() {
  for (int i = 0; i < std::ssize(objectives); ++i) {
    objectives[i]->Init(SelectedLevel::Index(), i, starCount);
  }
}

void OverchangePauseUi::SetMatchRewards() {
  for (int i = 0; i < std::ssize(rewardsTexts); ++i) {
    // Slot 0 is the reward for one star, so slot 2 asks for three.
    rewardsTexts[i]->text = std::to_string(SelectedLevel::CoinsFor(i + 1));
  }
}

}  // namespace Corvane::P2
