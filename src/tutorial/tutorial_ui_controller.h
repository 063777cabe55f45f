#pragma once

#include <string>

#include "core/bus_component.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_graphics.h"
#include "engine/ui/ui_rect.h"

namespace Corvane::P2::Onboarding {

/// Shows each stage's instruction, guide and controls, and takes them out of the way while the
/// player walks and once he has hit the ball. It ends stage 2. It sits outside all that it hides.
class TutorialUiController final : public BusComponent {
 public:
  static constexpr engine::Colour fullVisibility = engine::kWhite;
  static constexpr engine::Colour partialVisibility = engine::kWhite.WithAlpha(0.4f);

  engine::Ref<engine::UiRect> instructionBox;
  engine::Ref<engine::UiText> instructionMessage;
  /// The hands that act out a guide's gesture.
  engine::Ref<engine::SceneObject> leftThumb;
  engine::Ref<engine::SceneObject> rightThumb;
  /// The panels of the movement joystick and of the shot input.
  engine::Ref<engine::SceneObject> leftJoystick;
  engine::Ref<engine::SceneObject> rightJoystick;
  /// The tap buttons. The one not to press is faded.
  engine::Ref<engine::UiImage> leftShot;
  engine::Ref<engine::UiImage> rightShot;

  /// By stage; `guide8` is that of stage 7. `guide4` must start hidden.
  engine::Ref<engine::SceneObject> guide2, guide3, guide4, guide5, guide6, guide8;
  std::string message3 = "Move Batsman";
  std::string message4 = "Move Batsman";
  std::string message5 = "Tap to Hit Right";
  std::string message6 = "Tap to Hit Left";
  /// Anchored positions of the box.
  engine::Vec2 instructionPosition3{-750, 202};
  engine::Vec2 instructionPosition4{-750, 202};
  engine::Vec2 instructionPosition5{700, 86};
  engine::Vec2 instructionPosition6{465, 86};

  TutorialUiController();

 private:
  /// Clears away the menu's screens, which outlive their scene.
  void OnCreate() override;

  void TutorialStageStart_X(const Payload& stageMap);
  void TutorialBall2ContactWithBat() { DisableAllUi(); }
  void EventOnShotMovementDown() { ShowWalkInstruction(false); }
  void EventOnMovementJoystickUp() { ShowWalkInstruction(true); }

  engine::Routine StartStage2();
  void StartStage3();
  void StartStage4();
  engine::Routine StartStage5();
  engine::Routine StartStage6();
  void StartStage7();

  void Instruct(const std::string& message, engine::Vec2 position, engine::SceneObject& controls,
                engine::SceneObject& guide);
  void WithdrawInstruction();
  void StartBobbing();
  void ShowWalkInstruction(bool show);
  void DisableAllUi();

  engine::Tween instructionMessageTweener;
  int currentTutorialStage = 0;
};

}  // namespace Corvane::P2::Onboarding
