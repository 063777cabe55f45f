/*
 * Fills the result screen each time it is enabled, then flies a tick to each star the level holds.
 * The result, stars and coins are read first, because the rows, header, reward and animation draw
 * on those fields. Tick positions are saved before the animation moves them and put back when the
 * screen is disabled. Both buttons record the choice and go back to the home screen; a retry also
 * leaves the level's index for the map to pick up.
 */
#include "screens/match/game_over_ui.h"

#include <algorithm>
#include <string>

#include "core/corvane_strings.h"
#include "core/navigation/screen_manager.h"
#include "core/scenes/persistent_scene_manager.h"
#include "engine/ui/ui_tweens.h"
#include "match/pavonix_sound_manager.h"
#include "match/scoring/game_over_tracker.h"
#include "progress/selected_level.h"
#include "screens/menu/career_map_ui.h"
#include "services/analytics/all_analytics_manager.h"

namespace Corvane::P2 {

using namespace engine;

namespace {

void ReturnToMap() {
  PersistentSceneManager::Instance()->LoadSceneAdditive(CorvaneStrings::MainMenuScene);
  ScreenManager::Instance->ChangeScreen(Screen::Home, ScreenType::Replace);
}

}  // namespace

void GameOverUi::OnClickContinueToMainMenu() {
  EventMatchResultPopup_Next();
  ReturnToMap();
}

void GameOverUi::OnClickRetry() {
  EventMatchResultPopup_Retry();
  // Has to be set before the map starts, since CareerMapUi takes this value and clears it in its
  // first frame.
  CareerMapUi::levelToReopen = SelectedLevel::Index();
  ReturnToMap();
}

void GameOverUi::OnEnable() {
  waitBetweenStarsObject = Seconds(waitBetweenStars);
  SetDataForUi();
  InitializeObjectives();
  UpdateAppearance();
  StartRoutine(PerformStarAnimation());
  if (const auto& sound = Onboarding::PavonixSoundManager::Instance) sound->PlayGameOverUiSound();
  EventMatchResultPopup_Trigger();
}

void GameOverUi::SetDataForUi() {
  _gameResult = GameOverTracker::gameResult;
  starCount = SelectedLevel::SavedStars();
  // A lost match shows 0 even when the level holds stars from an earlier win.
  coinReward = IsWin() ? SelectedLevel::CoinsFor(starCount) : 0;
}

void GameOverUi::InitializeObjectives() {
  for (int i = 0; i < arraySize; ++i) objectives[i]->Init(SelectedLevel::Index(), i, starCount);
}

void GameOverUi::UpdateAppearance() {
  DisableAllStars();
  // Stars from an earlier opening would otherwise be on show before their ticks arrive.
  SaveTickStartPosition();
  UpdateHeader();
  SetupRewards();
  shownAfterWin->SetShown(IsWin());
  shownAfterLoss->SetShown(!IsWin());
}

void GameOverUi::DisableAllStars() {
  for (int i = 0; i < arraySize; ++i) stars[i]->Hide();
}

void GameOverUi::SaveTickStartPosition() {
  for (int i = 0; i < arraySize; ++i) tickStartPosition[i] = objectiveTicks[i]->anchoredPosition;
}

void GameOverUi::UpdateHeader() {
  headerText->text = IsWin() ? "YOU WIN" : "You Lost";
  headerBgHolder->sprite = IsWin() ? winBg : lossBg;
}

void GameOverUi::SetupRewards() { rewardText->text = std::to_string(coinReward); }

Routine GameOverUi::PerformStarAnimation() {
  // With two stars and the default timings, tick 0 leaves at 0 s and lands at 0.6, and tick 1
  // leaves at 0.8 and lands at 1.4. With no stars the loop ends at once and nothing flies.
  for (int i = 0; i < std::min(starCount, arraySize); ++i) {
    if (i > 0) {
      co_await waitBetweenStarsObject;
    }
    UiRect& tick = *objectiveTicks[i];
    tick.Object().Show();
    const Vec2 target = tick.AnchoredPositionAt(starPosition[i]->CanvasPosition());
    TweenAnchoredPosition(tick, target, starTravelDuration).WhenCompleted([this, i] {
      stars[i]->Show();
    });
  }
}

void GameOverUi::ResetTicksToStartPosition() {
  for (int i = 0; i < arraySize; ++i) objectiveTicks[i]->anchoredPosition = tickStartPosition[i];
}

void GameOverUi::EventMatchResultPopup_Trigger() {
  AllAnalyticsManager::instance->RecordMatchResultPopup("trigger");
}

void GameOverUi::EventMatchResultPopup_Retry() {
  AllAnalyticsManager::instance->RecordMatchResultPopup("retry");
}

void GameOverUi::EventMatchResultPopup_Next() {
  AllAnalyticsManager::instance->RecordMatchResultPopup("next");
}

}  // namespace Corvane::P2
