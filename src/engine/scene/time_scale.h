#pragma once

#include "engine/math/vector.h"
#include "engine/scene/system.h"

namespace engine {

/// Slows the game or holds it still, by leaving frames out. Unlike a pause, nobody is told.
class TimeScale final : public System {
 public:
  /// The share of frames that run, 0 to 1.
  float value = 1;

  /// Asked by the world once before each frame.
  bool TakeFrame() {
    owed_ += Clamp01(value);
    if (owed_ < 1) return false;
    owed_ -= 1;
    return true;
  }

 private:
  float owed_ = 0;
};

}  // namespace engine
