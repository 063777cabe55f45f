#pragma once

#include "engine/animation/ik.h"
#include "match/batting/crease_walk.h"

namespace Corvane::P2 {

/// The swing batsman's walk. He may not step back onto his stumps.
class BatsmanMovement : public CreaseWalk {
 public:
  BatsmanMovement() : CreaseWalk(kMatchJoystickPath, 0.45f) {}

  void EventOnBall2Delivery(const Payload& /*unused*/) { ResetBatsmanPosition(); }
};

/// Keeps the swing batsman's eyes on the bowled ball from its release until he hits it. It sits
/// beside his animator.
class BatsmanController : public BusComponent, public engine::IkSource {
 public:
  static inline engine::Ref<BatsmanController> Instance;

  BatsmanController();

  void ToggleCanLookAtBall2Var(bool flag) { canLookAtBall2 = flag; }
  void OnIkPass(engine::IkGoals& goals) override;

 private:
  void OnCreate() override;
  void Callback_Bowler_At_Release_Frame() { canLookAtBall2 = true; }
  void Callback_Ball2_Contact_With_Bat() { canLookAtBall2 = false; }

  engine::Ref<engine::SceneObject> ball2;
  bool canLookAtBall2 = false;
};

}  // namespace Corvane::P2
