/*
 * Pressing the shot joystick hides the three shot hints and releasing it shows them again, while
 * the floating joystick is put in its fixed place each time its component is enabled.
 */
#include "tutorial/joystick_batting/tutorial_controls.h"

namespace Corvane::P2::Onboarding {

using namespace engine;

TutorialShotJoystickVisibilityController::TutorialShotJoystickVisibilityController() {
  using Self = TutorialShotJoystickVisibilityController;
  Listen(EventID::EVENT_ON_SHOT_JOYSTICK_DOWN, &Self::EventOnShotJoystickDown);
  Listen(EventID::EVENT_ON_SHOT_JOYSTICK_UP, &Self::EventOnShotJoystickUp);
}

void TutorialShotJoystickVisibilityController::ToggleVisibility(bool show) const {
  for (const auto& hint : {leftShot, rightShot, straightShot}) hint->SetShown(show);
}

void TutorialFloatingJoystickPosition::OnEnable() {
  rt = Object().Get<UiRect>();
  // SetPosition uses both references, so they are fetched first, and at(0) needs the object to
  // have a child.
  rtBg = Object().Children().at(0)->Get<UiRect>();
  SetPosition();
}

void TutorialFloatingJoystickPosition::SetPosition() const {
  rt->anchoredPosition = anchorPos;
  rt->size = {width, height};
  rtBg->anchoredPosition = bgAnchorPos;
}

}  // namespace Corvane::P2::Onboarding
