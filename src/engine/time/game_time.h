#pragma once

namespace engine {

/// A frame of game logic and a physics step always last the same, however slow the machine.
inline constexpr int kFramesPerSecond = 60;
inline constexpr int kPhysicsStepsPerSecond = 50;
inline constexpr float kFrameSeconds = 1.0f / kFramesPerSecond;
inline constexpr float kPhysicsStepSeconds = 1.0f / kPhysicsStepsPerSecond;

}  // namespace engine
