#pragma once

#include "match/batting/swing/swing_bat.h"

namespace Corvane::P2::Onboarding {

/// The tutorial's swing bat. Unlike the match's it rests ready for a drive, keeps its face square
/// and switches no colliders. The scene gives it its joystick and its swipe reference.
class TutorialBatController2 final : public SwingBat {
 public:
  /// The last two are never selected.
  enum class ShotType { None, Pulls, Cuts, Drives, Slog, Helicopter };

  static constexpr int kFramesPerSwipeSample = 5;

  /// Scales the joystick's direction before it places the bat end. The rest pose ignores it.
  float joystickDirectionMultiplier = 1;

  TutorialBatController2();

  ShotType SelectedShot() const { return static_cast<ShotType>(selectedShotType); }

 private:
  void OnCreate() override;

  void EventOnShotJoystickDown();
  /// Also the end of every stage, even while this is disabled.
  void EventOnShotJoystickUp();

  void GetReadyForShot();
  void SetBatAtDefaultPosition();
  void UdpateBatFaceAngle(engine::Vec2 direction) override;
  float BatEndReach() const override { return joystickDirectionMultiplier; }
};

}  // namespace Corvane::P2::Onboarding
