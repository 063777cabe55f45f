#pragma once

#include <memory>

#include "core/bus_component.h"
#include "core/generic_anim_holder.h"
#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"

namespace Corvane::P2 {

/// Runs the bowler in for every delivery, and announces the moment at which he lets the ball go.
class BowlerController : public BusComponent {
 public:
  /// The one created last.
  static inline engine::Ref<BowlerController> Instance;

  /// The model. It is always placed at the height of this component's own object.
  engine::Ref<engine::SceneObject> bowler;
  /// Its local position is published as the release position.
  engine::Ref<engine::SceneObject> bowlerRightHandFinger;
  engine::Ref<engine::Animator> animator;
  /// Only the first clip is played. Its "BallRelease" must come after the key is announced.
  std::shared_ptr<const GenericAnimHolder> runupAnims;

  BowlerController();

  void StartBowlerRunup();
  void BowlerAtReleaseFrame();

  /// Puts him at the top of his run, where he waits for the first ball.
  void RepositionBowler();
  /// Puts his root on the crease; the run-up clip carries his body up to it.
  void RepositionBowlerForRunup();

  GenericAnimHolder::Clip GetBowlerRunUpClip() const { return runupAnims->At(0); }
  /// From the top of his run to the crease.
  static engine::Vec3 GetRpOffset();

 private:
  void OnCreate() override { Instance = this; }
  void OnFirstFrame() override { RepositionBowler(); }
  void PlaceBowler(engine::Vec3 point);
};

/// Sits beside the bowler's animator and passes his release on to the controller.
class BowlerAnimController : public engine::Component, public engine::ClipEventReceiver {
 public:
  void OnClipEvent(std::string_view name) override;
  static void BallRelease();
};

}  // namespace Corvane::P2
