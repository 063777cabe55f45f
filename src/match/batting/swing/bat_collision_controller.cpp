/*
 * Turns a swing into one contact event that carries force, direction and place. From shortly after
 * the release, each frame adds the stick's movement to a running distance. A hit comes either from
 * a collider visit or from the frame check on the ball's z, and both end in HitTheBall, which
 * multiplies the factors for swipe, delivery speed and blade into the force. Reset must run before
 * each delivery, because the flags, the distance and the force all carry over otherwise.
 */
#include "match/batting/swing/bat_collision_controller.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/corvane_strings.h"
#include "core/corvane_utils.h"
#include "delivery/delivery_key.h"
#include "delivery/difficulty_manager.h"
#include "engine/scene/world.h"
#include "match/batting/swing/shot_zones.h"

namespace Corvane {

using namespace engine;

// Both tests go by object name, so renaming either object in the scene changes what counts as a
// hit.
bool IsBatOnBowledBall(const SceneObject& bat, const SceneObject& other) {
  return other.name == "Ball1" && bat.name != "FakeCollider";
}

namespace P2 {
namespace {

/// From the release until the swipe begins to count.
constexpr float kSwipeDelaySeconds = 0.3f;

/// By `SpeedClass`.
constexpr float ball2Speeds[] = {1.0f, 1.2f, 1.4f};

/// Where the second and later rows and columns of `kSwipeFactors` begin.
constexpr std::array kSwipeDistances{0.8f, 1.2f, 100.0f};
constexpr std::array kSwipeSpeeds{0.2f, 0.8f, 1.2f, 100.0f};
// Rows go by distance and columns by speed. A distance of 1 lies in the second row and a speed of
// 1 in the third column, which gives 1.3.
constexpr float kSwipeFactors[kSwipeDistances.size() + 1][kSwipeSpeeds.size() + 1] = {
    {0.1f, 1.0f, 1.1f, 1.2f, 1.5f},
    {1.2f, 1.2f, 1.3f, 1.4f, 1.5f},
    {1.3f, 1.3f, 1.4f, 1.5f, 1.5f},
    {1.5f, 1.5f, 1.5f, 1.5f, 1.5f},
};

constexpr float kHighOnTheBlade = 1.2f;
constexpr float kOffTheMiddle = 1.4f;

Vec2 Stick() { return BatController::Instance->GetJoystickDirection(); }

}  // namespace

BatCollisionController::BatCollisionController() {
  using Self = BatCollisionController;
  Listen(EventID::EVENT_BOTH_READY_DELIVERY, &Self::Reset);
  Listen(EventID::EVENT_BOWLER_AT_RELEASE_FRAME, &Self::Callback_Bowler_At_Release_Frame);
  Listen(EventID::EVENT_BALL2_INPUT_RECEIVED, &Self::Callback_Ball2_Input_Received);
  Listen(EventID::EVENT_BALL2_CONTACT_WITH_STUMP, &Self::Callback_Ball2_Contact_With_Stump);
  Listen(EventID::EVENT_ANNOUNCE_GAME_OVER, &Self::Callback_Announce_Game_Over);
}

void BatCollisionController::OnCreate() {
  ball2 = World::Current().FindTagged(CorvaneStrings::Ball2Tag, &Object());
}

void BatCollisionController::Reset() {
  isBall3Triggered = isTriggered = canTrackBall2 = hasGameEnded = false;
  checkJoystickSwipeDistance = false;
  startPos = {};
  startTime = distance = swipeSpeed = 0;
  // The force must return to 1, since UpdateFinalForce multiplies into it and would otherwise
  // build on the last delivery's.
  ball2Speed = contactSpot = finalForce = 1;
}

void BatCollisionController::Callback_Ball2_Input_Received(const Payload& key) {
  SetBall2Speed(DifficultyManager::GetDeliveryType(key.As<std::string>()));
}

void BatCollisionController::SetBall2Speed(int deliveryType) {
  // The speed class is used as an index, so its values must stay within 0 to 2 and in the order of
  // the table.
  ball2Speed = ball2Speeds[static_cast<int>(SpeedClassOf(deliveryType))];
}

void BatCollisionController::Callback_Bowler_At_Release_Frame() {
  canTrackBall2 = true;
  StartRoutine(InitVarAtBall2ReleaseFrame());
}

Routine BatCollisionController::InitVarAtBall2ReleaseFrame() {
  co_await Seconds(kSwipeDelaySeconds);
  startTime = GameTime();
  // Measuring starts from where the stick is now, so a tilt already held adds nothing to the
  // swipe.
  startPos = Stick();
  checkJoystickSwipeDistance = true;
}

void BatCollisionController::OnFrame() {
  if (hasGameEnded) return;
  UpdateCutShotFollowerObj();
  // Catches a ball that entered a shot zone but touched no collider of the bat: it counts as hit
  // once its z is below the bat's. This path leaves isTriggered alone and relies on HitTheBall to
  // ignore the calls of later frames.
  if (canTrackBall2 && !isTriggered && FakeColliderController::instance->isFakeColliderTriggered &&
      ball2->Position().z < bat->Position().z) {
    HitTheBall(ball2->Position());
  }
  if (checkJoystickSwipeDistance) CalCulateJoystickSwipeDistance();
}

void BatCollisionController::UpdateCutShotFollowerObj() {
  const Vec3 blade = bat->Position();
  cutShotFollowerObj->SetPosition({blade.x, blade.y, cutShotFollowerObj->Position().z});
}

void BatCollisionController::CalCulateJoystickSwipeDistance() {
  const Vec2 endPos = Stick();
  // Adds up the path and not the net movement: a stick pushed out by 0.5 and brought back has
  // swiped 1.
  distance += glm::distance(endPos, startPos);
  startPos = endPos;
}

void BatCollisionController::OnVisitorEntered(const Visit& visit) {
  if (isTriggered || !IsBatOnBowledBall(Object(), visit.visitor)) return;
  isTriggered = true;
  HitTheBall(visit.visitor.Position());
}

void BatCollisionController::HitTheBall(Vec3 contactPoint) {
  if (isBall3Triggered) return;
  // Set before the event goes out, so a listener that leads back here cannot publish a second
  // contact.
  isBall3Triggered = true;
  CalculateSwipeSpeed();
  UpdateContactSpot(contactPoint, FakeColliderController::instance->fakeCollisionType);
  // Needs both factors from the calls above. A swipe of 1.3, a ball speed of 1.2 and a spot of 1.4
  // turn a force of 1 into about 2.18.
  UpdateFinalForce();
  const BallContactPayload contact{finalForce, GetDirection(), contactPoint};
  OvroEventHandler::TriggerEvent(EventID::EVENT_BALL2_CONTACT_WITH_BAT, contact.ToMap());
}

void BatCollisionController::CalculateSwipeSpeed() {
  const auto diffTime = static_cast<float>(GameTime() - startTime);
  // No elapsed time counts as no speed, which avoids a division by zero. With no swipe counted,
  // distance and speed are both 0 and the factor is 0.1.
  const float speed = diffTime == 0 ? 0 : distance / diffTime;
  swipeSpeed = GetSwipeSpeed(distance, speed);
  CorvaneUtils::Log(
      fmt::format("CalculateSwipeSpeed, Speed : {} SwipeSspeed : {}", speed, swipeSpeed));
}

float BatCollisionController::GetSwipeSpeed(float distance, float speed) {
  // The index is the number of limits at or below the value, so a distance of exactly 0.8 already
  // belongs to the second row.
  const auto row = std::ranges::upper_bound(kSwipeDistances, distance) - kSwipeDistances.begin();
  const auto column = std::ranges::upper_bound(kSwipeSpeeds, speed) - kSwipeSpeeds.begin();
  return kSwipeFactors[row][column];
}

void BatCollisionController::UpdateContactSpot(Vec3 contactPoint, FakeCollisionType zone) {
  using enum FakeCollisionType;
  contactSpot = 1;
  // Edges and other zones keep the neutral 1; only these three gain from the place on the blade.
  if (zone != FC_Drives && zone != FC_Pulls && zone != FC_Cuts) return;
  const bool nearerTheTop = glm::distance(contactPoint, batTopRef->Position()) <
                            glm::distance(contactPoint, batBottomRef->Position());
  contactSpot = nearerTheTop ? kHighOnTheBlade : kOffTheMiddle;
}

Vec3 BatCollisionController::GetDirection() const {
  using enum FakeCollisionType;
  switch (FakeColliderController::instance->fakeCollisionType) {
    case FC_Cuts:
      return directionCutsPerfectShot->Up();
    case FC_Dirves_OE:
    case FC_Cuts_OE:
      // Ball3Controller multiplies direction by force, so halving the direction halves the launch.
      return driveDirectionOE->Up() / 2.0f;
    case FC_Pulls_OE:
      return pullsDirectionOE->Up() / 2.0f;
    case FC_IE:
      return directionIE->Up();
    default:
      // Drives and pulls come here, as does any zone not named above, and follow the face of the
      // bat.
      return -bat->Up();
  }
}

}  // namespace P2
}  // namespace Corvane
