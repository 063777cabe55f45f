/*
 * Subscribes to two bus events in its constructor and answers each with one fixed pattern on the
 * device's haptics, a medium impact for bat contact and a selection tick for the joystick.
 */
#include "match/haptics_manager.h"

#include "engine/device/haptics.h"
#include "engine/scene/world.h"

namespace Corvane::P2 {

using namespace engine;

HapticsManager::HapticsManager() {
  Listen(EventID::EVENT_BALL2_CONTACT_WITH_BAT, &HapticsManager::Callback_Ball2_Contact_With_Bat);
  Listen(EventID::EVENT_ON_SHOT_JOYSTICK_DOWN, &HapticsManager::Callback_Shot_Joystick_Down);
}

void HapticsManager::Callback_Ball2_Contact_With_Bat() {
  Device<Haptics>().Play(HapticPattern::MediumImpact);
}

void HapticsManager::Callback_Shot_Joystick_Down() {
  Device<Haptics>().Play(HapticPattern::Selection);
}

}  // namespace Corvane::P2
