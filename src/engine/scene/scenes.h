#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"

namespace engine {

/// A component that hears of scenes coming and going, while it runs.
class SceneObserver {
 public:
  /// The scene's components are created and enabled, and have not had their first frame.
  virtual void OnSceneLoaded(SceneObject& scene) = 0;
  virtual void OnSceneUnloaded(const std::string& sceneName) = 0;

 protected:
  ~SceneObserver() = default;
};

/// The scenes of a world. A scene is a root object that bears the scene's name.
class Scenes {
 public:
  Scenes();

  /// Makes a scene known; `build` fills its root at each load. If it throws, so does the frame.
  void Define(std::string name, Builder build);

  /// Loads a scene at once and makes it the active one: how a run begins.
  void Open(std::string_view name);

  /// Requests are served at the start of the next frame, in the order asked. A scene loads beside
  /// the open ones. An unknown name is logged; unloading what is not loaded does nothing.
  void Load(std::string name);
  void Unload(std::string name);

  /// Where objects without a parent are made. Without an active scene, among the kept objects.
  SceneObject& Active() const;
  void SetActive(SceneObject& scene) { active_ = scene; }

  /// The root of a loaded scene, or null.
  SceneObject* Find(std::string_view name) const;

  /// Lets the top-level object that holds `object` outlive its scene, until the run ends.
  void KeepAcrossScenes(SceneObject& object);

  /// The kept objects' root, then the scenes in the order in which they were loaded.
  const std::vector<std::unique_ptr<SceneObject>>& Roots() const { return roots_; }

 private:
  friend class World;

  struct Request {
    bool load;
    std::string name;
  };

  void ServeRequests();
  void LoadNow(std::string_view name, bool makeActive);
  void UnloadNow(const std::string& name);
  void UnloadAll();

  std::map<std::string, Builder, std::less<>> builders_;
  std::vector<std::unique_ptr<SceneObject>> roots_;
  std::deque<Request> requests_;
  Ref<SceneObject> active_;
};

}  // namespace engine
