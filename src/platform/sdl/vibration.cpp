/*
 * Opens the first haptic device that is no game controller and can rumble, then plays one fixed
 * pulse on it for each pattern. Without such a device `motor_` stays null and Play does nothing.
 */
#include "platform/sdl/vibration.h"

#include <array>
#include <string_view>

#include "platform/sdl/subsystem.h"

namespace platform {
namespace {

struct Pulse {
  float strength;
  Uint32 milliseconds;
};

/// In the order of HapticPattern.
constexpr std::array<Pulse, 3> kPulses{{{0.3f, 15}, {0.65f, 45}, {1.0f, 25}}};

// Compares names, since a controller is listed both as a joystick and as a haptic device. The
// joystick subsystem must be running.
bool IsController(std::string_view name) {
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    const char* joystick = SDL_JoystickNameForIndex(i);
    if (joystick && name == joystick) return true;
  }
  return false;
}

class Motor final : public engine::Haptics {
 public:
  Motor() {
    if (!haptics_.Started() || SDL_NumHaptics() <= 0) return;
    const SdlSubsystem joysticks(SDL_INIT_JOYSTICK);
    for (int i = 0; i < SDL_NumHaptics() && !motor_; ++i) {
      const char* name = SDL_HapticName(i);
      if (!name || IsController(name)) continue;
      motor_.reset(SDL_HapticOpen(i));
      // A device that cannot rumble is closed again, and the null `motor_` lets the search go on.
      if (motor_ && SDL_HapticRumbleInit(motor_.get()) != 0) motor_.reset();
    }
  }

  void Play(engine::HapticPattern pattern) override {
    const Pulse pulse = kPulses.at(static_cast<std::size_t>(pattern));
    if (motor_) SDL_HapticRumblePlay(motor_.get(), pulse.strength, pulse.milliseconds);
  }

 private:
  // Declared before `motor_`, so that the motor is closed before the subsystem stops.
  SdlSubsystem haptics_{SDL_INIT_HAPTIC};
  std::unique_ptr<SDL_Haptic, void (*)(SDL_Haptic*)> motor_{nullptr, SDL_HapticClose};
};

}  // namespace

std::shared_ptr<engine::Haptics> OpenVibration() { return std::make_shared<Motor>(); }

}  // namespace platform
