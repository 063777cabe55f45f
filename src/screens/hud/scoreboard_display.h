#pragma once

#include <array>
#include <map>

#include "core/singleton.h"
#include "engine/ui/ui_graphics.h"
#include "match/scoring/score_tracker.h"

namespace Corvane::P2 {

/// The HUD's score texts and its strip of the over's six balls. It redraws a moment after each
/// delivery starts and after each outcome, when the score tracker has had its turn.
class ScoreboardDisplay final : public Singleton<ScoreboardDisplay> {
 public:
  template <class T>
  using PerBall = std::array<engine::Ref<T>, ScoreTracker::ballsPerOver>;

  engine::Ref<engine::UiText> currentScore;
  /// Shows the balls faced.
  engine::Ref<engine::UiText> currentRunRate;
  engine::Ref<engine::UiText> youRuns;
  engine::Ref<engine::UiText> player2Runs;
  engine::Ref<engine::UiText> runsNeeded;
  engine::Ref<engine::UiText> ballsLeft;
  engine::Ref<engine::UiText> bowlerType;
  PerBall<engine::UiText> runsPerBall;
  PerBall<engine::SceneObject> yetToBowlBalls;
  /// Each carries a graphic, which is tinted by `ballTints`.
  PerBall<engine::SceneObject> bowledBalls;
  /// By outcome; the others leave the marker as it is drawn.
  std::map<int, engine::Colour> ballTints;

  ScoreboardDisplay();

 private:
  void OnCreate() override;

  void Callback_Both_Ready_Delivery();
  void Callback_Outcome_Update();

  void SetDefaultValues();
  engine::Routine UpdateScoreWithDelay(bool isUpdateAtStartOfDelivery);
  void UpdateScore();
  void UpdateBowlerType();
  void UpdateRunPerBall();
  void ResetRunsPerBall();
  void UpdateHistoricalRunValues();
  /// `outcome` may be ScoreTracker::kNotBowled.
  void ShowBall(int slot, int outcome);

  const engine::Wait wfs_point2 = engine::Seconds(0.2f);
};

}  // namespace Corvane::P2
