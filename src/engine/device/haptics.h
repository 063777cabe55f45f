#pragma once

namespace engine {

enum class HapticPattern { Selection, MediumImpact, RigidImpact };

/// The device's vibration motor. Always installed; without a motor it does nothing.
class Haptics {
 public:
  virtual ~Haptics() = default;
  virtual void Play(HapticPattern pattern) = 0;
};

}  // namespace engine
