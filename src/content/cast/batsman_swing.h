#pragma once

#include <optional>

#include "content/cast/batsman_puppet.h"
#include "content/cast/batsman_strokes.h"

namespace content::batsman {

/// The layer that the swing bat drives: a state for each shot, entered by the trigger of its name.
engine::AnimationLayer SwingLayer();

/// Acts out the swing. The animator's state says which stroke, and its blend parameters how far
/// through it the player has dragged. The stroke is shaped to the delivery, and once the ball is
/// struck or the drag let go it plays on by itself.
class SwingPuppet final : public Puppet {
 public:
  /// The animator whose first layer is the swing layer.
  engine::Ref<engine::Animator> swing;

  SwingPuppet();

  struct Shot;

 private:
  void OnCreate() override;
  void Perform() override;
  void Callback_Ball2_Input_Received(const Payload& key);
  void Callback_Ball2_Contact_With_Bat(const Payload& contact);

  void Begin(const Shot& shot);
  void FollowDrag();
  void PlayOn();
  /// Shapes the stroke to the place nearest to `ball`, in the world, that it can reach.
  void AimAt(engine::Vec3 ball, float haste);
  engine::Vec3 ExpectedBall() const;
  bool IsBallUponHim() const;

  engine::Ref<engine::SceneObject> ball_;

  /// Where the delivery pitches and where it passes the crease.
  engine::Vec3 bounce_{0.2f, 0, 3};
  engine::Vec3 passing_{0.2f, 0.5f, 0.8f};

  /// The shot that the player holds, and the one that is being shown; null for none.
  const Shot* held_ = nullptr;
  const Shot* shown_ = nullptr;
  std::optional<Stroke> stroke_;
  engine::Vec3 aim_;
  float strokeSeconds_ = 0;
  bool struck_ = false;

  /// The last pose shown, and the one that a new stroke or the stance is taking over from.
  BattingPose latest_ = Stance();
  BattingPose fadingFrom_;
  float fade_ = 1;
};

}  // namespace content::batsman
