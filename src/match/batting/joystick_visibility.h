#pragma once

#include "core/bus_component.h"
#include "engine/ui/ui_element.h"

namespace Corvane::P2 {

/// Lights the three shot buttons while a ball is coming, dims them otherwise and hides them while
/// the shot joystick is held. The first two levels light only the drive. Dimmed ones still work.
class ShotJoystickVisibilityController final : public BusComponent {
 public:
  engine::Ref<engine::CanvasGroup> pullShot;
  engine::Ref<engine::CanvasGroup> cutShot;
  engine::Ref<engine::CanvasGroup> driveShot;
  float fullVisibility = 1;
  float partialVisibility = 0.3f;

  ShotJoystickVisibilityController();

  void SetButtonVisibility(float alpha) const;
  void ToggleVisibility(bool show) const;

 private:
  void OnEnable() override;
  void OnFirstFrame() override;

  void EventOnShotJoystickDown();
  void EventOnShotJoystickUp();
  void Callback_Both_Ready_Delivery();
  void Callback_Ball2_Contact_With_Bat();
};

/// Lights the movement joystick while a ball is coming, except in the first level.
class MovementJoystickVisibilityController final : public BusComponent {
 public:
  engine::Ref<engine::CanvasGroup> movementJoystick;
  float fullVisibility = 1;
  float partialVisibility = 0.3f;

  MovementJoystickVisibilityController();

  void SetButtonVisibility(float alpha) const;
  void ToggleVisibility(bool show) const;

 private:
  void OnFirstFrame() override;

  void Callback_Both_Ready_Delivery();
  void Callback_Ball2_Contact_With_Bat();
};

}  // namespace Corvane::P2
