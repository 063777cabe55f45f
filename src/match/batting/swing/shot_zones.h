#pragma once

#include <vector>

#include "core/game_payloads.h"
#include "engine/physics/contact_listener.h"
#include "match/batting/swing/bat_controller.h"

namespace Corvane::P2 {

/// On a shot zone's trigger: reports the zone in every physics step that finds the bowled ball in
/// it.
class CollisionHandler : public engine::Component, public engine::ContactListener {
 public:
  FakeCollisionType collisionType = FakeCollisionType::FC_None;

  void OnVisitorInside(const engine::Visit& visit) override;
};

/// Remembers the first shot zone that the ball enters in each delivery.
class FakeColliderController : public BusComponent {
 public:
  static inline engine::Ref<FakeColliderController> instance;

  bool isFakeColliderTriggered = false;
  FakeCollisionType fakeCollisionType = FakeCollisionType::FC_None;

  FakeColliderController();

  void Reset();
  void ToggleFakeCollisionTriggeredVar(bool flag) { isFakeColliderTriggered = flag; }
  static void ToggleFakeColliders(bool flag, engine::SceneObject& zone) { zone.SetShown(flag); }

 private:
  void OnCreate() override { instance = this; }
  void EventOnFakeColliderTriggered(const Payload& zone);
};

/// Shows each group of shot zones only while the bat passes through that group's part of its swing,
/// so that timing decides which of them the ball finds. At rest it shows none.
class SwingWindows : public engine::Component {
 public:
  /// A swing runs from -1, where the thumb lands, to 1 at the far side of the pad.
  struct Window {
    ShotType shot;
    float from;
    float until;
    engine::Ref<engine::SceneObject> zones;
  };

  engine::Ref<BatController> bat;
  std::vector<Window> windows;
  /// A bat has weight: the second half of a swing takes between these many seconds, whatever the
  /// thumb does. Otherwise a flick of the mouse would be through the middle within a frame or two,
  /// and a thumb that stopped there would need no timing at all.
  float quickestFollowThrough = 0.15f;
  float slowestFollowThrough = 0.25f;

 private:
  void OnPhysicsStep() override;

  float swing_ = 0;
};

}  // namespace Corvane::P2
