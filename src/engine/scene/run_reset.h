#pragma once

namespace engine {

/// Puts static state back when a run starts, so that one process can quit and launch again. Define
/// one beside the state:
///
///     const engine::RunReset kReset{[] { ScoreTracker::target = 0; }};
///
/// A static Ref needs none: its target dies with the world.
class RunReset {
 public:
  explicit RunReset(void (*reset)());

  /// Called by every new World.
  static void RunAll();
};

}  // namespace engine
