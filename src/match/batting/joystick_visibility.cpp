/*
 * Signals which batting controls matter at the moment by two separate means: alpha lights or dims
 * a control, and SetShown hides or restores its object. Ready and contact events change only
 * alpha, while the shot joystick's press and release change only whether the buttons are shown, so
 * a button comes back with the alpha last set. The level index is read afresh at each ready event.
 */
#include "match/batting/joystick_visibility.h"

#include "progress/global_variables.h"

namespace Corvane::P2 {
namespace {

// Compared with CurrentSelectedLevelIndex: index 0 leaves the movement joystick dim, and index 1
// lights it.
constexpr int kFirstLevelIndexWithWalking = 1;
constexpr int kFirstLevelIndexWithAllShots = 2;

}  // namespace

ShotJoystickVisibilityController::ShotJoystickVisibilityController() {
  using Self = ShotJoystickVisibilityController;
  Listen(EventID::EVENT_ON_SHOT_JOYSTICK_DOWN, &Self::EventOnShotJoystickDown);
  Listen(EventID::EVENT_ON_SHOT_JOYSTICK_UP, &Self::EventOnShotJoystickUp);
  Listen(EventID::EVENT_BOTH_READY_DELIVERY, &Self::Callback_Both_Ready_Delivery);
  Listen(EventID::EVENT_BALL2_CONTACT_WITH_BAT, &Self::Callback_Ball2_Contact_With_Bat);
}

void ShotJoystickVisibilityController::SetButtonVisibility(float alpha) const {
  pullShot->alpha = cutShot->alpha = driveShot->alpha = alpha;
}

void ShotJoystickVisibilityController::ToggleVisibility(bool show) const {
  for (const auto& button : {pullShot, cutShot, driveShot}) button->Object().SetShown(show);
}

// A popup that hides the HUD releases a held joystick when this component no longer listens.
void ShotJoystickVisibilityController::OnEnable() { ToggleVisibility(true); }

// Starts all three dim, whatever alpha the scene gave them.
void ShotJoystickVisibilityController::OnFirstFrame() { SetButtonVisibility(partialVisibility); }

void ShotJoystickVisibilityController::EventOnShotJoystickDown() { ToggleVisibility(false); }

void ShotJoystickVisibilityController::EventOnShotJoystickUp() { ToggleVisibility(true); }

void ShotJoystickVisibilityController::Callback_Both_Ready_Delivery() {
  const bool allShots = GlobalVariables::CurrentSelectedLevelIndex >= kFirstLevelIndexWithAllShots;
  SetButtonVisibility(allShots ? fullVisibility : partialVisibility);
  // Has to follow SetButtonVisibility, which writes all three alphas. With the default values,
  // level index 1 gives the pull and the cut 0.3, and the drive 1.
  driveShot->alpha = fullVisibility;
}

void ShotJoystickVisibilityController::Callback_Ball2_Contact_With_Bat() {
  // The drive is dimmed here too, in every level.
  SetButtonVisibility(partialVisibility);
}

MovementJoystickVisibilityController::MovementJoystickVisibilityController() {
  using Self = MovementJoystickVisibilityController;
  Listen(EventID::EVENT_BOTH_READY_DELIVERY, &Self::Callback_Both_Ready_Delivery);
  Listen(EventID::EVENT_BALL2_CONTACT_WITH_BAT, &Self::Callback_Ball2_Contact_With_Bat);
}

void MovementJoystickVisibilityController::SetButtonVisibility(float alpha) const {
  movementJoystick->alpha = alpha;
}

void MovementJoystickVisibilityController::ToggleVisibility(bool show) const {
  movementJoystick->Object().SetShown(show);
}

void MovementJoystickVisibilityController::OnFirstFrame() {
  SetButtonVisibility(partialVisibility);
}

void MovementJoystickVisibilityController::Callback_Both_Ready_Delivery() {
  const bool walking = GlobalVariables::CurrentSelectedLevelIndex >= kFirstLevelIndexWithWalking;
  SetButtonVisibility(walking ? fullVisibility : partialVisibility);
}

void MovementJoystickVisibilityController::Callback_Ball2_Contact_With_Bat() {
  SetButtonVisibility(partialVisibility);
}

}  // namespace Corvane::P2
