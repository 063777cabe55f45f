#pragma once

#include "core/bus_component.h"
#include "core/game_payloads.h"
#include "engine/animation/animator.h"
#include "engine/physics/contact_listener.h"

namespace Corvane::P2 {

/// On one stump's trigger: reports every ball that enters it. The first five levels are spared.
class StumpsCollisionHandler : public engine::Component, public engine::ContactListener {
 public:
  StumpsCollisionType stumpsCollisionType = StumpsCollisionType::None;

  void OnVisitorEntered(const engine::Visit& visit) override;
};

/// Breaks the batsman's stumps, once a delivery, at the first stump that reports.
class Stumps_BatsmanController : public BusComponent {
 public:
  /// Has the triggers "LegStump", "MiddleStump" and "OffStump".
  engine::Ref<engine::Animator> stumpsAnimator;

  Stumps_BatsmanController();

  void PlayLegStumpAnimation() { stumpsAnimator->Fire("LegStump"); }
  void PlayMiddleStumpAnimation() { stumpsAnimator->Fire("MiddleStump"); }
  void PlayOffStumpAnimation() { stumpsAnimator->Fire("OffStump"); }

 private:
  void Callback_Both_Ready_Delivery();
  void Callback_Ball2_Contact_With_Stump(const Payload& payload);

  StumpsCollisionType stumpsCollisionType = StumpsCollisionType::None;
};

}  // namespace Corvane::P2
