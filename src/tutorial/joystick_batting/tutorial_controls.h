#pragma once

#include "engine/ui/ui_rect.h"
#include "match/batting/joystick_decider.h"
#include "match/batting/tap/tap_batsman_movement.h"

namespace Corvane::P2::Onboarding {

/// The relay of the tutorial's two joysticks.
class TutorialJoystickDecider final : public JoystickRelay {
 public:
  TutorialJoystickDecider() : JoystickRelay(Logging::Off) {}
};

/// The tap batsman's walk, on the tutorial's own joystick.
class TutorialBatsmanMovement final : public P1::BatsmanMovement {
 public:
  TutorialBatsmanMovement()
      : BatsmanMovement(
            "Canvas-Onboarding/GameplayUi/PlayerInputPannel/FixedJoystick_PlayerMovement") {}
};

/// Hides the three shot hints while the shot joystick is held.
class TutorialShotJoystickVisibilityController final : public BusComponent {
 public:
  engine::Ref<engine::SceneObject> leftShot;
  engine::Ref<engine::SceneObject> rightShot;
  engine::Ref<engine::SceneObject> straightShot;

  TutorialShotJoystickVisibilityController();

  void ToggleVisibility(bool show) const;

 private:
  void EventOnShotJoystickDown() { ToggleVisibility(false); }
  void EventOnShotJoystickUp() { ToggleVisibility(true); }
};

/// Gives the floating joystick on its object, and the pad that is its first child, a fixed place.
class TutorialFloatingJoystickPosition final : public engine::Component {
 public:
  static constexpr engine::Vec2 anchorPos{570, -150};
  static constexpr int width = 680;
  static constexpr int height = 660;
  static constexpr engine::Vec2 bgAnchorPos{354, 410};

  void SetPosition() const;

 private:
  void OnEnable() override;

  engine::Ref<engine::UiRect> rt;
  engine::Ref<engine::UiRect> rtBg;
};

}  // namespace Corvane::P2::Onboarding
