#pragma once

#include <string_view>

#include "core/event_id.h"
#include "engine/scene/component.h"

namespace Corvane {

/// Turns the presses and releases of the two joysticks into bus events.
class JoystickRelay : public engine::Component {
 public:
  void MovementPointerDown() const;
  void MovementPointerUp() const;
  void ShotPointerDown() const;
  void ShotPointerUp() const;

 protected:
  /// Whether each handler first writes its name to the engine log.
  enum class Logging { Off, On };

  explicit JoystickRelay(Logging logging) : logging_(logging) {}

 private:
  void Relay(std::string_view line, EventID event) const;

  Logging logging_;
};

namespace P2 {

/// The controls of swing batting.
class JoystickDecider final : public JoystickRelay {
 public:
  JoystickDecider() : JoystickRelay(Logging::On) {}
};

}  // namespace P2

namespace P1 {

/// The controls of tap batting.
class JoystickDecider final : public JoystickRelay {
 public:
  JoystickDecider() : JoystickRelay(Logging::On) {}

  void OnLeftButtonClick() const;
  void OnRightButtonClick() const;
};

}  // namespace P1
}  // namespace Corvane
