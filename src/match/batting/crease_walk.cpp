/*
 * Moves the batsman's root by the joystick's tilt on each frame between the stick's down and up
 * events. A step displaces him, clamps him to the crease, tells OnWalked, and then sets the walk
 * blend from where he stands. A ready event puts him back without changing whether the stick
 * counts as held.
 */
#include "match/batting/crease_walk.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "engine/time/game_time.h"

namespace Corvane {
namespace {

using namespace engine;

constexpr float kLegSideLimit = -0.7f;
constexpr float kOffSideLimit = 1;

constexpr AnimationId TriggerLowerWalk{"TriggerLowerWalk"};
constexpr AnimationId blendInX{"LowerBlendX"};
constexpr AnimationId blendInY{"LowerBlendY"};

}  // namespace

CreaseWalk::CreaseWalk(std::string joystickPath, float minDepth)
    : joystickPath_(std::move(joystickPath)), minDepth_(minDepth) {
  Listen(EventID::EVENT_ON_MOVEMENT_JOYSTICK_DOWN, &CreaseWalk::Callback_Movement_Joystick_Down);
  Listen(EventID::EVENT_ON_MOVEMENT_JOYSTICK_UP, &CreaseWalk::Callback_Movement_Joystick_Up);
  Listen(EventID::EVENT_BOTH_READY_DELIVERY, &CreaseWalk::Callback_Both_Ready_Delivery);
}

void CreaseWalk::Callback_Movement_Joystick_Down() {
  canMovePlayer = true;
  animator->Fire(TriggerLowerWalk);
}

void CreaseWalk::Callback_Movement_Joystick_Up() {
  canMovePlayer = false;
  PlayBatsmanMovementAnimation();
  animator->speed = 0;
  animator->Withdraw(TriggerLowerWalk);
  animator->SetParameter(blendInX, 0);
  animator->SetParameter(blendInY, 0);
}

void CreaseWalk::OnFrame() {
  if (canMovePlayer) UpdatePlayerMovement();
}

void CreaseWalk::UpdatePlayerMovement() {
  // The release handler leaves the animator at speed 0, so a step has to start it again.
  animator->speed = 1;
  CheckForFixedJoystickInScene();
  if (!fixedJoyStickBatsmanMovement) return;

  // The camera faces him, so the screen's right and up are the world's -x and -z.
  const Vec2 stick = fixedJoyStickBatsmanMovement->Direction();
  const Vec3 from = batsmanParent->Position();
  batsmanParent->SetPosition(
      Lerp(from, from + Vec3{-stick.x, 0, -stick.y}, kFrameSeconds * moveSpeed));
  UpdateBatsmanPosition();
  PlayBatsmanMovementAnimation();
}

void CreaseWalk::CheckForFixedJoystickInScene() {
  // The search by path is repeated each frame until it succeeds, and until then he does not move.
  if (fixedJoyStickBatsmanMovement) return;
  if (SceneObject* control = World::Current().FindObject(joystickPath_, &Object())) {
    fixedJoyStickBatsmanMovement = control->Get<Joystick>();
  }
}

void CreaseWalk::UpdateBatsmanPosition() {
  Vec3 position = batsmanParent->Position();
  position.x = std::clamp(position.x, kLegSideLimit, kOffSideLimit);
  position.z = std::clamp(position.z, minDepth_, kMaxDepth);
  OnWalked(position);
  batsmanParent->SetPosition(position);
}

void CreaseWalk::PlayBatsmanMovementAnimation() {
  const Vec3 position = batsmanParent->Position();
  // Runs from 1 at the leg-side limit to -1 at the off-side one: x = -0.35 gives 0.5 and x = 0.5
  // gives -0.5. The off side has no divisor because its limit is 1, so the two must change
  // together.
  animator->SetParameter(blendInX, position.x < 0 ? position.x / kLegSideLimit : -position.x);
  // Only ground gained down the pitch counts: z = 1 gives -0.5, and a z below 0 gives 0.
  animator->SetParameter(blendInY, -std::max(position.z, 0.0f) / kMaxDepth);
}

}  // namespace Corvane
