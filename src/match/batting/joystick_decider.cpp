/*
 * Passes control presses straight to OvroEventHandler and keeps no state between them. The four
 * joystick handlers share Relay, which can log the handler's name; the two button handlers of P1
 * trigger their events directly and log nothing.
 */
#include "match/batting/joystick_decider.h"

#include "core/ovro_event_handler.h"
#include "engine/device/log.h"

namespace Corvane {

void JoystickRelay::MovementPointerDown() const {
  Relay("JoystickDecider, MovementPointerDown", EventID::EVENT_ON_MOVEMENT_JOYSTICK_DOWN);
}

void JoystickRelay::MovementPointerUp() const {
  Relay("JoystickDecider, MovementPointerUp", EventID::EVENT_ON_MOVEMENT_JOYSTICK_UP);
}

void JoystickRelay::ShotPointerDown() const {
  Relay("JoystickDecider, ShotPointerDown", EventID::EVENT_ON_SHOT_JOYSTICK_DOWN);
}

void JoystickRelay::ShotPointerUp() const {
  Relay("JoystickDecider, ShotPointerUp", EventID::EVENT_ON_SHOT_JOYSTICK_UP);
}

void JoystickRelay::Relay(std::string_view line, EventID event) const {
  // Logged ahead of the event, so the line is written even if a listener fails.
  if (logging_ == Logging::On) engine::Log::Info(line);
  OvroEventHandler::TriggerEvent(event);
}

void P1::JoystickDecider::OnLeftButtonClick() const {
  OvroEventHandler::TriggerEvent(EventID::EVENT_ON_LEFT_BUTTON_TAP);
}

void P1::JoystickDecider::OnRightButtonClick() const {
  OvroEventHandler::TriggerEvent(EventID::EVENT_ON_RIGHT_BUTTON_TAP);
}

}  // namespace Corvane
