#pragma once

#include "content/cast/batsman_footwork.h"
#include "content/cast/batsman_pose.h"
#include "content/figures/figure.h"
#include "core/bus_component.h"
#include "engine/animation/animator.h"

namespace content::batsman {

/// The layer that the walk in the crease drives, with its trigger and its two blend parameters.
engine::AnimationLayer WalkLayer();

/// Poses the batsman's bones and his bat wherever no recorded clip can: waiting, and walking in any
/// direction at any pace. It keeps its own time, since letting go of the walk stops his animator.
/// It sits beside the animator that has his IK rig, and only ever changes how things look.
class Puppet : public BusComponent, public engine::IkSource {
 public:
  Figure figure;
  engine::Ref<engine::SceneObject> bat;
  /// The animator that has the walk layer.
  engine::Ref<engine::Animator> walk;

  Puppet();

 protected:
  /// This frame's pose between shots.
  BattingPose Waiting() const;

  /// The moment of a stroke to which he has already picked the bat up while waiting.
  float PickedUpMoment() const;

  /// Puts `pose` on the bones and the bat, over what the clips gave by `weight`, 0 to 1.
  void Show(BattingPose pose, float weight = 1);

  /// Once a frame, after the clips and before the head turns to the ball.
  virtual void Perform() = 0;

 private:
  void OnIkPass(engine::IkGoals& goals) final;

  void Callback_Bowler_At_Release_Frame() { isBallComing_ = true; }
  void Callback_Ball_Is_Gone() { isBallComing_ = false; }
  void Callback_Outcome_Update(const Payload& outcome);
  void Callback_Both_Ready_Delivery();

  Footwork footwork_;
  bool isBallComing_ = false;
  /// How far he has picked the bat up for it, 0 to 1.
  float readiness_ = 0;
  bool isOut_ = false;
  /// How far he has slumped since, 0 to 1.
  float dejection_ = 0;
  float seconds_ = 0;
  /// The walk's blend parameters, eased.
  engine::Vec2 lean_;
};

/// For a batsman whose shots are clips: he gives way to them while one plays.
class ClipPuppet final : public Puppet {
 public:
  static constexpr const char* kShotState = "Shot";

  engine::Ref<engine::Animator> shots;

 private:
  void Perform() override;

  float weight_ = 1;
};

}  // namespace content::batsman
