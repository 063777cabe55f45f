/*
 * Draws one map icon and passes its taps on. The index is stored before anything is drawn, because
 * the crossed and current tests compare it with HighestUnlockedLevelIndex; the look is therefore
 * as of the last UpdateLevelIcon call.
 */
#include "screens/menu/level_icon_ui.h"

#include <string>
#include <utility>

#include "engine/ui/button.h"
#include "engine/ui/ui_rect.h"
#include "progress/global_variables.h"
#include "services/analytics/all_analytics_manager.h"

namespace Corvane::P2 {

using namespace engine;

void LevelIconUi::UpdateLevelIcon(int index, int starCount, OnClick onClick) {
  levelIndex = index;
  onClickDelegate = std::move(onClick);
  levelNumber->text = std::to_string(index + 1);
  UpdateLockUnlockIcon();
  UpdateStars(starCount);
  Object().Get<Button>()->onClick = [this] { OnButtonClick(); };
}

void LevelIconUi::UpdateLockUnlockIcon() {
  centralIcon->sprite = IsCurrent() ? activeIcon : IsCrossed() ? unlockedIcon : lockedIcon;
  activeGlow->SetShown(IsCurrent());
}

void LevelIconUi::UpdateStars(int starCount) {
  // A current level can hold stars too few to cross it, and these are shown; with none its stars
  // are hidden, like those of a locked level.
  if (!IsCrossed() && !(IsCurrent() && starCount > 0)) {
    HideAllStars();
    return;
  }
  for (int i = 0; i < std::ssize(stars); ++i) {
    stars[i]->Object().Show();
    // With two stars the first two keep their own colours and the third turns black.
    stars[i]->tint = i < starCount ? kWhite : kBlack;
  }
}

void LevelIconUi::HideAllStars() {
  for (const auto& star : stars) star->Object().Hide();
}

void LevelIconUi::OnButtonClick() {
  onClickDelegate(levelIndex, Object().Get<UiRect>()->anchoredPosition);
  AllAnalyticsManager::instance->RecordLevelClick(levelIndex + 1);
}

bool LevelIconUi::IsCrossed() const {
  return levelIndex < GlobalVariables::HighestUnlockedLevelIndex;
}

bool LevelIconUi::IsCurrent() const {
  return levelIndex == GlobalVariables::HighestUnlockedLevelIndex;
}

}  // namespace Corvane::P2
