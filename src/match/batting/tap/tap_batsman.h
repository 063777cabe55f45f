#pragma once

#include <memory>
#include <string>

#include "core/bus_component.h"
#include "core/game_payloads.h"
#include "core/generic_anim_holder.h"
#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"

namespace Corvane::P1 {

/// What the match's and the tutorial's tap batsmen share: watching the bowled ball, playing a shot
/// clip on batsman and bat together, and hitting the ball back along the line of sight. It belongs
/// on the object of `batsmanAnimator`.
class TapBatsman : public BusComponent, public engine::IkSource {
 public:
  enum class TapSide { None = -1, LeftTap, RightTap };

  /// The clip slot of both animators in which a shot plays.
  static constexpr const char* STATE_SHOT = "1";
  static constexpr engine::AnimationId triggerShot{"TriggerShot"};
  static constexpr engine::AnimationId triggerIdle{"TriggerIdle"};

  /// Clips of the same index belong together.
  std::shared_ptr<const GenericAnimHolder> batsmanShotAnimations;
  std::shared_ptr<const GenericAnimHolder> batsShotAnimations;
  /// Kept turned toward the ball. The hit goes where it points.
  engine::Ref<engine::SceneObject> ball2LookAtObj;
  engine::Ref<engine::Animator> batsmanAnimator;
  engine::Ref<engine::Animator> batAnimator;

  /// Sends both animators back to the stance, at speed 1.
  void TriggerIdle();
  void LookAtBall2();
  void ToggleCanLookAtBall2Var(bool flag) { canLookAtBall2 = flag; }

 protected:
  /// Finds the bowled ball, which must still be shown.
  void OnCreate() override;
  void OnFirstFrame() override { TriggerIdle(); }
  void OnFrame() override;

  void PlaceShotClips(int index);
  /// Starts the clips that were placed last.
  void PlayShot(float speed);
  BallContactPayload HitFrom(engine::Vec3 contactPoint) const;

  engine::Ref<engine::SceneObject> ball2;
  bool canLookAtBall2 = false;
  std::string contactZone;
  TapSide tapSide = TapSide::None;

 private:
  void OnIkPass(engine::IkGoals& goals) override;
  void Trigger(engine::AnimationId trigger, float speed);
};

}  // namespace Corvane::P1
