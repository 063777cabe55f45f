/*
 * Turns left and right taps into batting swings during the two shot stages and reports the contact
 * with the ball. A tap picks a contact zone by side and stage, plays that zone's shot, and on the
 * side being taught also schedules one delayed contact event. A stage start returns the batsman to
 * idle and allows a new contact.
 */
#include "tutorial/tutorial_batsman_controller.h"

#include "core/corvane_utils.h"
#include "match/batting/tap/batsman_animation_data.h"
#include "tutorial/stages.h"

namespace Corvane::P1 {

TutorialBatsmanController::TutorialBatsmanController() {
  using Self = TutorialBatsmanController;
  Listen(EventID::TUTORIAL_STAGE_START, &Self::TutorialStageStart_X);
  Listen(EventID::EVENT_ON_LEFT_BUTTON_TAP, &Self::Callback_On_Left_Button_Tap);
  Listen(EventID::EVENT_ON_RIGHT_BUTTON_TAP, &Self::Callback_On_Right_Button_Tap);
}

void TutorialBatsmanController::TutorialStageStart_X(const Payload& stageMap) {
  TriggerIdle();
  currentTutorialStage = Stages::Of(stageMap);
  canLookAtBall2 = Stages::TeachesAShot(currentTutorialStage);
  hasScheduledContact_ = false;
}

void TutorialBatsmanController::Callback_On_Left_Button_Tap() {
  Tap(TapSide::LeftTap, contactZoneLeft_5, contactZoneLeft_6);
}

void TutorialBatsmanController::Callback_On_Right_Button_Tap() {
  Tap(TapSide::RightTap, contactZoneRight_5, contactZoneRight_6);
}

void TutorialBatsmanController::Tap(TapSide side, const std::string& zone5,
                                    const std::string& zone6) {
  if (!Stages::TeachesAShot(currentTutorialStage)) return;
  tapSide = side;
  contactZone = currentTutorialStage == Stages::kHitRight ? zone5 : zone6;
  TriggerBatsmanAnimation();
  CheckForBall2ContactWithBat();
}

void TutorialBatsmanController::TriggerBatsmanAnimation() {
  // contactZone must be set by now and be a key of the dictionary; by default a right tap looks up
  // "62" in stage 5 and "82" in stage 6.
  PlaceShotClips(BatsmanAnimationData::contactZoneToAnimIndexDictionary.at(contactZone));
  PlayShot(1);
}

void TutorialBatsmanController::CheckForBall2ContactWithBat() {
  const bool toTheRight = currentTutorialStage == Stages::kHitRight;
  // In stage 5 a left tap gives true != false and stops here; in stage 6 the same tap gives false
  // != false and goes on. A tap on the other side leaves the flag clear, so a later one on the
  // taught side still counts.
  if (hasScheduledContact_ || toTheRight != (tapSide == TapSide::RightTap)) return;
  hasScheduledContact_ = true;
  StartRoutine(CorvaneUtils::DelayedCallback(toTheRight ? contactDuration_5 : contactDuration_6,
                                             [this] { TriggerBall2ContactWithBat(); }));
}

void TutorialBatsmanController::TriggerBall2ContactWithBat() const {
  const engine::Vec3 point =
      currentTutorialStage == Stages::kHitRight ? ball2ContactPos_5 : ball2ContactPos_6;
  OvroEventHandler::TriggerEvent(EventID::TUTORIAL_BALL2_CONTACT_WITH_BAT, HitFrom(point).ToMap());
}

}  // namespace Corvane::P1
