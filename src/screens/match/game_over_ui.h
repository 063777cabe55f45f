#pragma once

#include <array>

#include "core/game_payloads.h"
#include "core/singleton.h"
#include "engine/ui/ui_rect.h"
#include "screens/objectives_ui.h"

namespace Corvane::P2 {

/// The result screen. Its stars are the level's best so far, whatever this match earned, and after
/// a win it shows the coins for those stars, which the match paid as it ended. It pays nothing
/// itself, however often it opens.
class GameOverUi final : public Singleton<GameOverUi> {
 public:
  static constexpr int kStars = 3;
  template <class T>
  using PerStar = std::array<engine::Ref<T>, kStars>;

  /// Seconds from one tick's take-off to the next one's.
  float waitBetweenStars = 0.8f;
  float starTravelDuration = 0.6f;
  PerStar<ObjectivesUi> objectives;
  engine::Ref<engine::UiImage> headerBgHolder;
  engine::Ref<engine::UiText> headerText;
  engine::Sprite winBg;
  engine::Sprite lossBg;
  engine::Ref<engine::UiText> rewardText;
  /// Each is shown as it takes off for its `starPosition`, where its star then appears.
  PerStar<engine::UiRect> objectiveTicks;
  PerStar<engine::UiRect> starPosition;
  PerStar<engine::SceneObject> stars;
  /// How many rows, ticks and stars are used; kStars at most.
  int arraySize = kStars;
  /// Exactly one of these two is shown.
  engine::Ref<engine::SceneObject> shownAfterWin;
  engine::Ref<engine::SceneObject> shownAfterLoss;

  /// Returns to the map. The coins have been credited already.
  void OnClickContinueToMainMenu();
  /// Returns to the map with this level's details open, so that playing it costs energy as usual.
  void OnClickRetry();

 private:
  void OnEnable() override;
  void OnDisable() override { ResetTicksToStartPosition(); }

  void SetDataForUi();
  void InitializeObjectives();
  void UpdateAppearance();
  void DisableAllStars();
  void SaveTickStartPosition();
  void UpdateHeader();
  void SetupRewards();
  engine::Routine PerformStarAnimation();
  void ResetTicksToStartPosition();
  bool IsWin() const { return _gameResult == GameResult::WIN; }

  static void EventMatchResultPopup_Trigger();
  static void EventMatchResultPopup_Retry();
  static void EventMatchResultPopup_Next();

  GameResult _gameResult = GameResult::IN_PROGRESS;
  int starCount = 0;
  engine::Wait waitBetweenStarsObject;
  std::array<engine::Vec2, kStars> tickStartPosition;
  int coinReward = 0;
};

}  // namespace Corvane::P2
