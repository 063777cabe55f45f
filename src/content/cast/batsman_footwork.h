#pragma once

#include <array>
#include <optional>

#include "content/motion/pose.h"

namespace content::batsman {

/// Turns the gliding of the batsman's mark into side-steps: a foot stays where it is on the ground
/// until it is its turn to catch up, and both always end in the stance.
class Footwork {
 public:
  /// Once a frame, with the mark's place in the world. A jump is not walked.
  void Follow(engine::Vec3 mark);

  /// Moves the feet of a pose to where they are now, and lets the hips ride on them.
  void ApplyTo(Pose& body) const;

 private:
  std::optional<engine::Vec3> mark_;
  /// How far the left and the right foot are from where the pose has them.
  std::array<engine::Vec3, 2> offsets_{};
  /// The foot in the air, where it left the ground, and how far through its step it is.
  std::optional<std::size_t> stepping_;
  engine::Vec3 takeOff_;
  float progress_ = 0;
};

}  // namespace content::batsman
