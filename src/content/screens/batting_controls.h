#pragma once

#include "engine/ui/button.h"
#include "engine/ui/ui_graphics.h"
#include "match/batting/joystick_decider.h"
#include "match/batting/swing/shot_joystick.h"

/// What the player bats with, in the match and in the tutorial. Each function adds to a panel that
/// fills the window, and binds the control to a relay that lives as long as the panel does.
namespace content {

/// The middles of the controls, in canvas units from the bottom corner on their side.
inline constexpr engine::Vec2 kMovementJoystickPosition{240, 230};
inline constexpr engine::Vec2 kLeftTapPosition{-470, 210};
inline constexpr engine::Vec2 kRightTapPosition{-190, 210};

/// "FixedJoystick_PlayerMovement", at the bottom left. The arrow keys work it too.
engine::FixedJoystick& AddMovementJoystick(engine::SceneObject& panel,
                                           const Corvane::JoystickRelay& relay);

/// The three markers that show where each shot's swipe starts. They are only pictures.
struct ShotMarkers {
  engine::CanvasGroup& pull;
  engine::CanvasGroup& cut;
  engine::CanvasGroup& drive;
};

/// "PullShot", "CutShot" and "DriveShot", at the bottom right.
ShotMarkers AddShotMarkers(engine::SceneObject& panel);

/// The shot joystick and its markers.
struct ShotControls {
  engine::SceneObject& root;
  Corvane::P2::ShotJoystick& joystick;
  engine::UiRect& swipeReference;
  engine::CanvasGroup& pull;
  engine::CanvasGroup& cut;
  engine::CanvasGroup& drive;
};

/// "RightJoystickObjects/FloatingJoystick_BattingInput", at the bottom right.
ShotControls AddShotControls(engine::SceneObject& panel, const Corvane::JoystickRelay& relay);

/// The pictures of the two tap buttons, each on its button's own object.
struct TapButtons {
  engine::SceneObject& root;
  engine::UiImage& left;
  engine::UiImage& right;
};

/// "OnLeftButtonClick" and "OnRightButtonClick", at the bottom right. They act as they are pressed.
TapButtons AddTapButtons(engine::SceneObject& panel, const Corvane::P1::JoystickDecider& decider);

}  // namespace content
