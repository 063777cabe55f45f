#pragma once

#include "core/bus_component.h"
#include "core/game_payloads.h"
#include "engine/physics/contact_listener.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"

namespace Corvane::P2 {

/// The hit ball. Launches it at the bat's contact and turns what becomes of it, or a report from
/// the stumps, into the delivery's one outcome; three seconds later it ends the delivery.
class Ball3Controller : public BusComponent {
 public:
  static inline engine::Ref<Ball3Controller> Instance;

  /// Has a RigidBody. Hidden and kinematic between deliveries.
  engine::Ref<engine::SceneObject> ball3;
  /// The ball that a catcher shows in his hand.
  engine::Ref<engine::SceneObject> ball3Dummy;
  /// From a contact's force to an impulse.
  float multiplier = 10;
  /// The boundary and the runs are measured from here, height included.
  engine::Ref<engine::SceneObject> pitchCentre;

  Ball3Controller();

  /// Does nothing once the delivery has its outcome.
  void SimulateBall3(const BallContactPayload& contact);
  /// A four or a six, if the ball has reached the rope.
  void CheckBall3DistanceFromPitchCentre();
  /// A catch, or runs by where the ball was stopped. Does nothing unless the ball is in play.
  void OnFielderCatchedBall();
  void Reset();

  void CollidedWithGround() { isCollidedWithGround = true; }
  void ToggleBall3Object(bool flag) { ball3->SetShown(flag); }
  void ToggleBall3DummyObject(bool flag) { ball3Dummy->SetShown(flag); }
  void ToggleIsBall3TriggeredVar(bool flag) { isBall3Triggered = flag; }
  void ToggleIsCollidedWithGroundVar(bool flag) { isCollidedWithGround = flag; }

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  static constexpr float boundaryDistance = 26.5f;
  static constexpr float distanceForOneRun = 5;
  static constexpr float distanceForTwoRuns = 15;
  static constexpr float distanceForThreeRuns = 25;

  void Callback_Both_Ready_Delivery() { Reset(); }
  void Callback_Ball2_Contact_With_Bat(const Payload& payload);
  void Callback_Ball2_Contact_With_Stump();
  void Callback_Fielder_Cathced_Ball() { OnFielderCatchedBall(); }
  void Callback_WicketKeeper_Collected_Ball() { OnFielderCatchedBall(); }

  void SettleStrandedBall();
  int RunsWhereStopped() const;
  void GiveOut();
  void UpdateOutCome(OutcomePayload table);
  engine::Routine TriggerEndOfDelivery();

  /// Launched and not yet decided.
  bool isBall3Triggered = false;
  bool isCollidedWithGround = false;
  engine::Ref<engine::RigidBody> ball3Rb;
  const engine::Wait endOfDeliveryWaitTime = engine::Seconds(3);
  bool hasOutcome_ = false;
  float strandedSeconds_ = 0;
};

/// On the hit ball: tells the Ball3Controller that the ball has touched the ground.
class Ball3CollisionController : public engine::Component, public engine::ContactListener {
 public:
  void OnImpact(engine::SceneObject& scenery) override;
};

}  // namespace Corvane::P2
