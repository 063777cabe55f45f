/*
 * Brings the career map up behind an opaque cover. The first frame works out the highest unlocked
 * level from the saved stars, draws the icons against it, starts fading the cover and jumps to the
 * page of the level to show. That level is the one left in levelToReopen, or else the highest
 * unlocked one. Its details open by themselves after a retry or a fresh unlock; later taps on
 * icons arrive at OnClickButton.
 */
#include "screens/menu/career_map_ui.h"

#include <string>
#include <utility>
#include <vector>

#include "core/corvane_config.h"
#include "core/corvane_strings.h"
#include "core/corvane_utils.h"
#include "core/navigation/screen_manager.h"
#include "core/scenes/persistent_scene_manager.h"
#include "engine/ui/ui_tweens.h"
#include "progress/player_data_manager2.h"
#include "progress/player_pref_wrapper.h"
#include "screens/menu/career_map_anims_ui.h"
#include "services/analytics/all_analytics_manager.h"

namespace Corvane::P2 {

using namespace engine;

namespace {

constexpr float kCoverFadeSeconds = 0.2f;

const RunReset kForgetRetry{[] { CareerMapUi::levelToReopen.reset(); }};

const std::vector<LevelStats>& SavedLevelStats() {
  return PlayerDataManager2::Instance()->playerData.value().levelStats;
}

}  // namespace

void CareerMapUi::OnCreate() {
  screenCoverCg->alpha = 1;
  // A page is dear to paint, and it is not yet known which will be seen, if any.
  scrollSnap->content->Object().Hide();
}

void CareerMapUi::OnFirstFrame() {
  if (!PlayerPrefWrapper::GetPlayerPrefsBool(PlayerPrefKeys::OnboardingStatus, false)) {
    if (const auto scenes = PersistentSceneManager::Instance()) {
      scenes->LoadSceneAdditive(CorvaneStrings::OnboardingScene);
    }
    // Leaves the cover opaque and the pages hidden, as OnCreate set them.
    return;
  }

  // Comes first: the fallback level, the icons and the auto-open test read the index it stores.
  SetHighestUnlockedLevelIndex();
  // Taken and cleared in one step, so that a later map does not open the same level again.
  const std::optional<int> retried = std::exchange(levelToReopen, std::nullopt);
  const int level = retried.value_or(GlobalVariables::HighestUnlockedLevelIndex);
  UpdateLevelIcons();
  FadeAwayScreenCover();
  ScrollToCurrentLevelPage(level);
  if (retried || ShouldMatchDetailPopupAutoOpen()) {
    AutoOpenMatchDetails(level);
    StartRoutine(BlockUntilThePopupExists());
  }
  AllAnalyticsManager::instance->RecordDashboardOpen();
}

void CareerMapUi::SetHighestUnlockedLevelIndex() {
  const auto& stats = SavedLevelStats();
  int highest = 0;
  // The bound is tested before stats is read. If levels 0 and 1 are crossed and 2 is not, the
  // result is 2; if every level is crossed it is TotalLevelsInGame, one past the last index.
  while (highest < GlobalVariables::TotalLevelsInGame &&
         stats[highest].GetStarsAchieved() >= CorvaneConfig::STARS_FOR_CROSSING_A_LEVEL) {
    ++highest;
  }
  CorvaneUtils::Log("CareerMapUi, SetHighestUnlockedLevelIndex, highestUnlockedLevelIndex: " +
                    std::to_string(highest));
  GlobalVariables::HighestUnlockedLevelIndex = highest;
  EventLevel_X_Unlocked();
}

void CareerMapUi::EventLevel_X_Unlocked() {
  AllAnalyticsManager::instance->RecordLevelUnlock(GlobalVariables::HighestUnlockedLevelIndex + 1);
}

bool CareerMapUi::ShouldMatchDetailPopupAutoOpen() {
  const int highest = GlobalVariables::HighestUnlockedLevelIndex;
  // True for a newly unlocked level above the highest one played. The last test rules out a
  // finished career, where the index names no level.
  return GlobalVariables::HasUserFinishedAnyLevel &&
         GlobalVariables::LastHighestPlayedLevelIndex < highest &&
         highest < GlobalVariables::TotalLevelsInGame;
}

void CareerMapUi::UpdateLevelIcons() {
  const auto& stats = SavedLevelStats();
  for (int i = 0; i < GlobalVariables::TotalLevelsInGame; ++i) {
    _levelIconUi[i]->UpdateLevelIcon(i, stats[i].GetStarsAchieved(), OnClickButton);
  }
}

void CareerMapUi::FadeAwayScreenCover() { TweenAlpha(*screenCoverCg, 0, kCoverFadeSeconds); }

// Whole division gives a page counted from 0: at 10 levels a page, index 23 would be on page 2.
void CareerMapUi::ScrollToCurrentLevelPage(int levelIndex) {
  // Under the cover, so that the pages in between need not be painted on the way.
  scrollSnap->ScrollToPage(levelIndex / GlobalVariables::LevelsPerMapPage,
                           PagedScrollView::Motion::Jump);
  scrollSnap->content->Object().Show();
}

// The second half of a double tap on the result screen comes just now, and would open another.
Routine CareerMapUi::BlockUntilThePopupExists() {
  coverBlocker->SetEnabled(true);
  co_await EndOfFrame();
  coverBlocker->SetEnabled(false);
}

void CareerMapUi::AutoOpenMatchDetails(int levelIndex) {
  // MatchDetailsUi reads this index as it is enabled, so it is set before the screen is opened.
  GlobalVariables::CurrentSelectedLevelIndex = levelIndex;
  ScreenManager::Instance->ChangeScreen(Screen::Match_Details, ScreenType::Additive);
}

void CareerMapUi::OnClickButton(int levelIndex, Vec2 position) {
  CorvaneUtils::Log("LevelIconUI Button Clicked, Level Index: " + std::to_string(levelIndex));
  if (levelIndex <= GlobalVariables::HighestUnlockedLevelIndex ||
      GlobalVariables::UnlockAllLevels) {
    AutoOpenMatchDetails(levelIndex);
  } else if (const auto anims = CareerMapAnimsUi::Instance()) {
    anims->PlayLockedAnimation(position);
  }
}

}  // namespace Corvane::P2
