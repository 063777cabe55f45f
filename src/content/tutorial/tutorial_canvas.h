#pragma once

#include "content/screens/batting_controls.h"

namespace content {

/// Adds "Canvas-Onboarding": the controls, the instruction box, the guides and the hint video, with
/// their controllers. Gives the shot joystick's controls, which are hidden.
ShotControls AddTutorialCanvas(engine::SceneObject& scene);

}  // namespace content
