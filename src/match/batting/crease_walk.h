#pragma once

#include <string>

#include "core/bus_component.h"
#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/joystick.h"

namespace Corvane {

/// Walks a batsman about his crease while the movement joystick is held, and puts him back on his
/// mark for every delivery. All the batsmen's walks are built on it.
class CreaseWalk : public BusComponent {
 public:
  static constexpr const char* kMatchJoystickPath =
      "Canvas-MainMenu/InGameUi(Clone)/GameplayUi/PlayerInputPannel/FixedJoystick_PlayerMovement";
  /// The furthest that he may go down the pitch, as a world z.
  static constexpr float kMaxDepth = 2;

  /// Looked up by its path when it is first needed, unless the scene has set it.
  engine::Ref<engine::Joystick> fixedJoyStickBatsmanMovement;
  /// Metres a second at full tilt.
  float moveSpeed = 10;
  /// The batsman's root. His mark is where it stands before the first frame.
  engine::Ref<engine::SceneObject> batsmanParent;
  engine::Ref<engine::Animator> animator;

  virtual void ResetBatsmanPosition() { batsmanParent->SetPosition(defaultPosition); }

 protected:
  /// `minDepth` is the world z behind which he may not step.
  CreaseWalk(std::string joystickPath, float minDepth);

  void OnFirstFrame() override { defaultPosition = batsmanParent->Position(); }

  /// Called at each step with the place, inside the crease, to which he is about to be moved.
  virtual void OnWalked(engine::Vec3 /*position*/) {}

 private:
  void OnFrame() override;
  void Callback_Movement_Joystick_Down();
  void Callback_Movement_Joystick_Up();
  void Callback_Both_Ready_Delivery() { ResetBatsmanPosition(); }

  void UpdatePlayerMovement();
  void CheckForFixedJoystickInScene();
  void UpdateBatsmanPosition();
  void PlayBatsmanMovementAnimation();

  std::string joystickPath_;
  float minDepth_;
  bool canMovePlayer = false;
  engine::Vec3 defaultPosition;
};

}  // namespace Corvane
