#pragma once

#include "core/singleton.h"
#include "engine/physics/rigid_body.h"
#include "match/extra_gravity.h"

namespace Corvane {

/// Brings the tutorial's hit ball down as soon as the match's.
class TutorialExtraGravity final : public P2::ExtraGravity {};

}  // namespace Corvane

namespace Corvane::P2::Onboarding {

/// Launches the hit ball, and ends the stage once the player has watched it fly. A contact without
/// a payload is one whose bat launches the ball itself. This sits outside the ball, which it hides.
class TutorialBall3Controller final : public Singleton<TutorialBall3Controller> {
 public:
  engine::Ref<engine::SceneObject> ball3;
  engine::Ref<engine::RigidBody> ball3Rb;
  /// The impulse for each unit of a contact's force.
  float multiplier = 10;

  TutorialBall3Controller();

 private:
  void TutorialStageStart_X();
  void TutorialBall2ContactWithBat(const Payload& contact);

  void SimulateBall3(const Payload& contact);
  engine::Routine Reset();

  bool isEndingStage_ = false;
};

}  // namespace Corvane::P2::Onboarding
