#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/device/devices.h"
#include "engine/device/input.h"
#include "engine/scene/object_template.h"
#include "engine/scene/scenes.h"
#include "engine/scene/system.h"
#include "engine/time/game_time.h"

namespace engine {

class Scheduler;

/// One run of the game: its scenes, its systems and its clock. At most one exists at a time, and
/// everything in it happens on the thread that made it.
class World {
 public:
  /// `devices` must outlive the world. A seed and a list of inputs repeat a run exactly.
  World(Devices& devices, std::uint64_t seed);
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  /// Quits: tells the running components, then destroys every scene.
  ~World();

  static World& Current() { return *current_; }

  Scenes scenes;
  Input input;
  /// Pictures a second that the window aims for. Game logic always runs 60 frames a second.
  int targetFrameRate = 60;

  /// Advances the game by kFrameSeconds, unless the application is paused.
  void RunFrame();
  std::int64_t FrameCount() const { return frame_; }
  /// How far the clock has run past the last physics step, in steps, 0 to 1.
  float StepFraction() const;

  void SetPaused(bool paused);
  bool IsPaused() const { return paused_; }
  /// Losing the focus also lifts every finger and key.
  void SetFocused(bool focused);
  /// True from the moment the world begins to go.
  bool IsQuitting() const { return quitting_; }

  /// Makes and wakes a copy under `parent`, or at the top level of the active scene.
  SceneObject& Instantiate(const ObjectTemplate& source, SceneObject* parent = nullptr);
  /// Another copy like `original`, which Instantiate or Clone made: built afresh, with the
  /// original's present name, local placement and shown state.
  SceneObject& Clone(const SceneObject& original, SceneObject* parent = nullptr);

  // Finds skip hidden objects, search the asker's scene first, and answer null for no match.

  /// By name, or by a path such as "Canvas/Panel/Title" that may start at any depth.
  SceneObject* FindObject(std::string_view path, SceneObject* asker = nullptr) const;
  SceneObject* FindTagged(std::string_view tag, SceneObject* asker = nullptr) const;
  template <class T>
  T* Find(SceneObject* asker = nullptr) const {
    SceneObject* holder = Search(asker, [](SceneObject& o) { return o.Get<T>() != nullptr; });
    return holder ? holder->Get<T>() : nullptr;
  }
  template <class T>
  std::vector<T*> FindAll() const {
    std::vector<T*> found;
    Search(nullptr, [&found](SceneObject& object) {
      for (const auto& component : object.Components()) {
        if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
      }
      return false;
    });
    return found;
  }

  /// This world's one T, made on first use.
  template <class T>
  T& Use() {
    static const std::size_t slot = NewSystemSlot();
    if (slot >= slots_.size() || !slots_[slot]) Install(slot, std::make_unique<T>());
    return static_cast<T&>(*slots_[slot]);
  }

  Devices& InstalledDevices() const { return devices_; }
  Scheduler& Routines() const { return *scheduler_; }

  /// Callbacks that ended in an exception, in this world or else in the last one.
  static int FailedCallbacks() { return failedCallbacks_; }
  static void CountFailedCallback() { ++failedCallbacks_; }

 private:
  friend class Component;
  friend class SceneObject;
  friend class Scenes;

  static std::size_t NewSystemSlot();
  void Install(std::size_t slot, std::unique_ptr<System> system);
  SceneObject* Search(SceneObject* asker, const std::function<bool(SceneObject&)>& matches) const;

  void AwaitFirstFrame(Component& component) { awaitingFirstFrame_.emplace_back(component); }
  void FreeAtFrameEnd(std::unique_ptr<SceneObject> object);
  void MakeFirstFrameCalls();
  void StepPhysics();
  void CallSystems(void (System::*call)());
  static void CallEach(std::vector<Component*>& components, void (Component::*call)(),
                       bool Component::*wanted);
  void TellRunning(const std::function<void(Component&)>& tell) const;
  void FreeDestroyed();

  static inline World* current_ = nullptr;
  static inline int failedCallbacks_ = 0;

  Devices& devices_;
  std::unique_ptr<Scheduler> scheduler_;
  std::vector<std::unique_ptr<System>> systems_;
  std::vector<System*> slots_;
  std::vector<Ref<Component>> awaitingFirstFrame_;
  std::vector<Component*> onPhysicsStep_;
  std::vector<Component*> onFrame_;
  std::vector<Component*> onAfterFrame_;
  std::vector<std::unique_ptr<SceneObject>> destroyed_;
  std::int64_t frame_ = 0;
  std::int64_t physicsSteps_ = 0;
  bool paused_ = false;
  bool quitting_ = false;
};

/// Seconds of game time since launch. It stands still while the application is paused.
inline double GameTime() {
  return static_cast<double>(World::Current().FrameCount()) / kFramesPerSecond;
}

/// The installed device of that interface; throws without one.
template <class Interface>
Interface& Device() {
  return World::Current().InstalledDevices().Get<Interface>();
}

/// For a device that a machine may lack; null without one.
template <class Interface>
Interface* FindDevice() {
  return World::Current().InstalledDevices().Find<Interface>();
}

}  // namespace engine
