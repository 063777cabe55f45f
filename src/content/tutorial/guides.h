#pragma once

#include "tutorial/tutorial_ui_controller.h"

namespace content {

/// Adds every stage's guide, hidden, and the two hands that they share, to a panel that fills the
/// window, and hands them to `ui`.
void AddGuides(engine::SceneObject& panel, Corvane::P2::Onboarding::TutorialUiController& ui);

}  // namespace content
