#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/ref.h"
#include "engine/time/routine.h"

namespace engine {

class SceneObject;

/// One piece of a scene object's behaviour. It runs while it is enabled and its object is active.
///
/// A constructor only sets values: the object is not known yet. An exception that leaves a callback
/// is logged with the component's name and ends that callback alone.
class Component : public Referable {
 public:
  SceneObject& Object() const { return *object_; }

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  /// Between OnEnable and OnDisable.
  bool IsRunning() const { return running_; }

  /// Runs `routine` at once up to its first wait. It dies for good when this component stops.
  void StartRoutine(Routine routine);

  /// Calls `action` once after a delay, never inside this call. Dropped like a routine.
  void CallAfter(float seconds, std::function<void()> action, std::string_view name = {});

  /// As CallAfter, and then again every `interval` seconds.
  void CallRepeating(float firstDelay, float interval, std::function<void()> action,
                     std::string_view name = {});

  /// Cancels every delayed or repeating call of this component that was given `name`.
  void CancelCalls(std::string_view name);

  /// Ends all routines and delayed calls of this component.
  void StopRoutines();

  /// The class with its namespaces, for the log.
  std::string TypeName() const;

 protected:
  /// Once, when the object first becomes active. The whole scene or template is wired by then.
  virtual void OnCreate() {}
  /// Each time the component starts to run; the first time after every OnCreate of its batch.
  virtual void OnEnable() {}
  /// Once, before any of the per-frame calls, after every OnEnable of its batch.
  virtual void OnFirstFrame() {}
  /// Before each step of the physics, which lasts kPhysicsStepSeconds.
  virtual void OnPhysicsStep() { wantsPhysicsStep_ = false; }
  /// Every frame, which lasts kFrameSeconds; before routines, animation and tweens.
  virtual void OnFrame() { wantsFrame_ = false; }
  /// Every frame, after animation and tweens.
  virtual void OnAfterFrame() { wantsAfterFrame_ = false; }
  virtual void OnDisable() {}
  /// Once, after OnDisable, unless OnCreate never finished. References still read as alive.
  virtual void OnDestroy() {}

  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}

  /// For base classes, so that the classes built on them need not chain to anything.
  virtual void BeforeEnable() {}
  virtual void AfterDisable() {}
  virtual void AfterDestroy() {}

 private:
  friend class SceneObject;
  friend class World;

  enum class Stage { Dormant, Creating, Created, Started };

  void CreateIfDue();
  void SyncRunning();
  void Finish();

  SceneObject* object_ = nullptr;
  Stage stage_ = Stage::Dormant;
  bool enabled_ = true;
  bool running_ = false;
  // A call that is not overridden takes itself off the world's list the first time it is made.
  bool wantsPhysicsStep_ = true;
  bool wantsFrame_ = true;
  bool wantsAfterFrame_ = true;
};

}  // namespace engine
