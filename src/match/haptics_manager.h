#pragma once

#include "core/bus_component.h"

namespace Corvane::P2 {

/// Lets the player feel the shot joystick under his thumb and the ball on the bat.
class HapticsManager : public BusComponent {
 public:
  HapticsManager();

 private:
  void Callback_Ball2_Contact_With_Bat();
  void Callback_Shot_Joystick_Down();
};

}  // namespace Corvane::P2
