#pragma once

#include "match/batting/swing/swing_bat.h"

namespace Corvane::P2 {

/// The match's bat. It swings from the press of the shot joystick to its release, whatever the
/// delivery is doing, and none of its colliders is live while it rests.
class BatController : public SwingBat {
 public:
  static inline engine::Ref<BatController> Instance;

  BatController();

  /// Zero while the scene has no shot joystick.
  engine::Vec2 GetJoystickDirection();

 private:
  void OnCreate() override { Instance = this; }
  void OnFirstFrame() override;

  void GetReadyForShot();
  void SetBatAtDefaultPosition();
  void SetBatsmansCenterPositionBasedOnShot();
  void UpdateColliders();
  void UdpateBatFaceAngle(engine::Vec2 direction) override;
  void CheckForShotJoystickInScene();
};

}  // namespace Corvane::P2
