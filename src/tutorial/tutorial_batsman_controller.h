#pragma once

#include <string>

#include "match/batting/tap/tap_batsman.h"

namespace Corvane::P1 {

/// The tutorial's tap batsman. In the two stages that teach a shot he watches the waiting ball and
/// swings at every tap; the first tap on the stage's side hits it.
class TutorialBatsmanController final : public TapBatsman {
 public:
  /// For each stage: the contact zones whose shots the two taps play, the seconds from the right
  /// tap (stage 5) or the left (stage 6) to the contact, and where the hit ball starts.
  std::string contactZoneLeft_5 = "12";
  std::string contactZoneRight_5 = "62";
  float contactDuration_5 = 1;
  engine::Vec3 ball2ContactPos_5{-0.19f, 1.33f, 1.02f};

  std::string contactZoneLeft_6 = "12";
  std::string contactZoneRight_6 = "82";
  float contactDuration_6 = 1;
  engine::Vec3 ball2ContactPos_6{1.1f, 1.4f, 0.1f};

  TutorialBatsmanController();

 private:
  void TutorialStageStart_X(const Payload& stageMap);
  void Callback_On_Left_Button_Tap();
  void Callback_On_Right_Button_Tap();

  void Tap(TapSide side, const std::string& zone5, const std::string& zone6);
  void TriggerBatsmanAnimation();
  void CheckForBall2ContactWithBat();
  void TriggerBall2ContactWithBat() const;

  int currentTutorialStage = 0;
  bool hasScheduledContact_ = false;
};

}  // namespace Corvane::P1
