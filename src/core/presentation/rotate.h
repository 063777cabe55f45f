#pragma once

#include "engine/scene/scene_object.h"
#include "engine/time/game_time.h"

/// Spins its object about the world's vertical, overwriting any other rotation that it is given.
class Rotate final : public engine::Component {
  static constexpr float kDegreesPerSecond = 100;

  void OnFirstFrame() override { angle = Object().Euler(); }
  void OnFrame() override {
    angle.y += engine::kFrameSeconds * kDegreesPerSecond;
    Object().SetEuler(angle);
  }

  engine::Vec3 angle;
};
