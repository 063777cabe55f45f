#pragma once

#include <array>
#include <optional>

#include "core/singleton.h"
#include "engine/ui/paged_scroll_view.h"
#include "progress/global_variables.h"
#include "screens/menu/level_icon_ui.h"

namespace Corvane::P2 {

/// The home screen: shows how far the career has come, and opens a level's details. A player who
/// has not finished the tutorial is sent there, and the map stays covered.
class CareerMapUi final : public Singleton<CareerMapUi> {
 public:
  using OnClick = LevelIconUi::OnClick;

  /// The index of a level to retry. The next map to start opens its details, once.
  static inline std::optional<int> levelToReopen;

  engine::Ref<engine::PagedScrollView> scrollSnap;
  /// By level index.
  std::array<engine::Ref<LevelIconUi>, GlobalVariables::TotalLevelsInGame> _levelIconUi;
  engine::Ref<engine::CanvasGroup> screenCoverCg;
  /// On the cover, and disabled: it takes every pointer while it is enabled.
  engine::Ref<engine::PointerArea> coverBlocker;

  /// Opens the details of an unlocked level; for a locked one, says so at `position`.
  static void OnClickButton(int levelIndex, engine::Vec2 position);
  static void AutoOpenMatchDetails(int levelIndex);
  void FadeAwayScreenCover();

 private:
  void OnCreate() override;
  void OnFirstFrame() override;

  static void SetHighestUnlockedLevelIndex();
  static void EventLevel_X_Unlocked();
  static bool ShouldMatchDetailPopupAutoOpen();
  void UpdateLevelIcons();
  void ScrollToCurrentLevelPage(int levelIndex);
  engine::Routine BlockUntilThePopupExists();
};

}  // namespace Corvane::P2
