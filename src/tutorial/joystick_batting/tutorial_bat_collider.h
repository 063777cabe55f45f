#pragma once

#include "core/bus_component.h"
#include "engine/physics/contact_listener.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"

namespace Corvane::P2::Onboarding {

/// On the trigger of the tutorial's swing bat: hits the bowled ball once a stage, always equally
/// hard, and launches the hit ball itself.
class TutorialBatCollider final : public BusComponent, public engine::ContactListener {
 public:
  /// The ball leaves along its down axis.
  engine::Ref<engine::SceneObject> bat;
  engine::Ref<engine::SceneObject> ball3;
  /// The impulse is the first and half of the second.
  float batSpeed = 60;
  float ballSpeed = 5;

  TutorialBatCollider();

  /// Launches the hit ball from where it is, whether or not this stage has had its contact.
  void HitTheBall(float speed);
  void ResetOnDelivery() { isTriggered = false; }
  void EventOnDeliveryStarted() { ResetOnDelivery(); }
  static void ToggleFakeColliders(bool flag, engine::SceneObject& zone) { zone.SetShown(flag); }

  void OnVisitorEntered(const engine::Visit& visit) override;

 private:
  void OnCreate() override;
  void OnFirstFrame() override { rb = ball3->Get<engine::RigidBody>(); }

  void EventOnCutColliderFollowTrigger() { HitTheBall(batSpeed); }
  void EventOnBattingInputStarted() { ResetOnDelivery(); }

  engine::Ref<engine::RigidBody> rb;
  bool isTriggered = false;
};

}  // namespace Corvane::P2::Onboarding
