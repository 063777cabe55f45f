/*
 * Looks the ball up once by its tag, then lets two bus events switch a flag: the bowler's release
 * sets it and contact with the bat clears it. The IK pass gives a look target only while it is
 * set.
 */
#include "match/batting/swing/swing_batsman.h"

#include "core/corvane_strings.h"
#include "engine/scene/world.h"

namespace Corvane::P2 {

BatsmanController::BatsmanController() {
  Listen(EventID::EVENT_BOWLER_AT_RELEASE_FRAME,
         &BatsmanController::Callback_Bowler_At_Release_Frame);
  Listen(EventID::EVENT_BALL2_CONTACT_WITH_BAT,
         &BatsmanController::Callback_Ball2_Contact_With_Bat);
}

void BatsmanController::OnCreate() {
  Instance = this;
  ball2 = engine::World::Current().FindTagged(CorvaneStrings::Ball2Tag, &Object());
}

void BatsmanController::OnIkPass(engine::IkGoals& goals) {
  if (canLookAtBall2) goals.LookAt(*ball2);
}

}  // namespace Corvane::P2
