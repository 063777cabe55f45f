#pragma once

#include "core/singleton.h"
#include "engine/device/calendar.h"

namespace Corvane::P1::Onboarding {

/// Announces the tutorial's stages one after another, and times each. The start of the last marks
/// the tutorial as done, and the first match follows, free of charge.
class TutorialController final : public Singleton<TutorialController> {
 public:
  /// 1 to 7. Set afresh whenever the tutorial starts.
  static inline int currentStage = 0;

  TutorialController();

  /// The last stage follows itself, and any number that is no stage.
  static int GetNextTutorialStage();

 private:
  void OnFirstFrame() override;

  void StartTutorialStage_X();
  void OnTutorialStageCompleted();
  engine::Routine TutorialCompleted();

  void EventBattingStageStart(int stage);
  void EventBattingStageEnd(int stage);
  static void EventLevel_1_Unlocked();

  engine::LocalTime startTime;
  engine::LocalTime endTime;
  double timeToCompleteInSeconds = 0;
};

}  // namespace Corvane::P1::Onboarding
