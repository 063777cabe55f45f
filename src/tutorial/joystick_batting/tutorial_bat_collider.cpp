/*
 * Swaps the bowled ball for a second one at the moment of contact and launches that along the bat.
 * A contact counts while isTriggered is false; a stage start or a new swipe clears it. The cut
 * shot's event goes straight to HitTheBall and bypasses that flag.
 */
#include "tutorial/joystick_batting/tutorial_bat_collider.h"

#include "match/batting/swing/bat_collision_controller.h"

namespace Corvane::P2::Onboarding {

using namespace engine;

TutorialBatCollider::TutorialBatCollider() {
  using Self = TutorialBatCollider;
  Listen(EventID::EVENT_ON_CUT_SHOT_COLLIDER_FOLLOWER_TRIGGER,
         &Self::EventOnCutColliderFollowTrigger);
  Listen(EventID::EVENT_ON_BATTING_SWIPE_STARTED, &Self::EventOnBattingInputStarted);
}

void TutorialBatCollider::OnCreate() {
  ListenUntilDestroyed(EventID::TUTORIAL_STAGE_START, &TutorialBatCollider::ResetOnDelivery);
}

void TutorialBatCollider::OnVisitorEntered(const Visit& visit) {
  if (isTriggered || !IsBatOnBowledBall(Object(), visit.visitor)) return;
  isTriggered = true;
  visit.visitor.Parent()->Hide();
  // HitTheBall launches from where ball3 is, so it has to be moved to the contact point first.
  ball3->SetPosition(visit.visitor.Position());
  HitTheBall(batSpeed);
}

void TutorialBatCollider::HitTheBall(float speed) {
  ball3->Show();
  OvroEventHandler::TriggerEvent(EventID::TUTORIAL_BALL2_CONTACT_WITH_BAT);
  // With the default speeds the impulse is 5 / 2 + 60 = 62.5. `rb` is fetched on the first frame,
  // so no hit may come earlier.
  rb->Launch(-Normalised(bat->Up()) * (ballSpeed / 2 + speed));
}

}  // namespace Corvane::P2::Onboarding
