#pragma once

namespace engine {

/// A part of the engine with one instance per world, made at its first World::Use and freed after
/// all scene objects. It takes its turn in the frame by overriding the matching call, and makes its
/// own calls into the game through Guarded.
class System {
 public:
  System() = default;
  System(const System&) = delete;
  System& operator=(const System&) = delete;
  virtual ~System() = default;

  /// The frame's events are in World::input.
  virtual void OnInput() {}
  /// Before the components' calls of a physics step.
  virtual void OnBeforePhysicsStep() {}
  /// After the components' calls of a physics step.
  virtual void OnPhysicsStep() {}
  /// Once every system has had its part in the step.
  virtual void OnAfterPhysicsStep() {}
  virtual void OnAnimate() {}
  virtual void OnTween() {}
  /// Just before what was destroyed in this frame is freed.
  virtual void OnFrameEnd() {}
  /// Game time stops or starts again; no frame runs in between.
  virtual void OnPause(bool /*paused*/) {}
};

}  // namespace engine
