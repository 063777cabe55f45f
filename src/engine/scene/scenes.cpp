/*
 * Keeps a list of root objects, the first for objects that outlive their scenes and the rest for
 * loaded scenes. Load and Unload only queue a request, which ServeRequests carries out later,
 * while Open loads within the call. Both ways of loading build the root first and tell the
 * observers afterwards.
 */
#include "engine/scene/scenes.h"

#include <algorithm>
#include <utility>

#include "engine/device/log.h"
#include "engine/scene/guard.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

template <class Notify>
void NotifyObservers(const Notify& notify) {
  for (SceneObserver* observer : World::Current().FindAll<SceneObserver>()) {
    const auto& component = dynamic_cast<const Component&>(*observer);
    // Checked just before each call, since an earlier observer may have stopped this one.
    if (component.IsRunning()) Guarded(component, [&] { notify(*observer); });
  }
}

}  // namespace

Scenes::Scenes() {
  roots_.push_back(std::make_unique<SceneObject>("Kept"));
  // Makes the root active; objects moved under an inactive root would stop running.
  roots_.front()->Refresh();
}

void Scenes::Define(std::string name, Builder build) {
  builders_[std::move(name)] = std::move(build);
}

void Scenes::Open(std::string_view name) { LoadNow(name, true); }

void Scenes::Load(std::string name) { requests_.push_back({true, std::move(name)}); }

void Scenes::Unload(std::string name) { requests_.push_back({false, std::move(name)}); }

// The Ref reads as none once the active scene is destroyed, and the kept root takes over.
SceneObject& Scenes::Active() const { return active_ ? *active_ : *roots_.front(); }

SceneObject* Scenes::Find(std::string_view name) const {
  // Starts at 1 to pass over the kept root, which can therefore be neither found nor unloaded by
  // name.
  for (std::size_t i = 1; i < roots_.size(); ++i) {
    if (roots_[i]->name == name) return roots_[i].get();
  }
  return nullptr;
}

void Scenes::KeepAcrossScenes(SceneObject& object) {
  SceneObject* top = &object;
  while (top->Parent()) top = top->Parent();
  // An object that is already kept just moves to the end of the kept children. A scene's root has
  // no parent to leave, so SetParent throws for it.
  top->SetParent(*roots_.front());
}

void Scenes::ServeRequests() {
  // What a load asks for in its turn waits for the next frame.
  for (std::size_t due = requests_.size(); due > 0; --due) {
    const Request request = std::move(requests_.front());
    requests_.pop_front();
    if (request.load) {
      LoadNow(request.name, false);
    } else {
      UnloadNow(request.name);
    }
  }
}

void Scenes::LoadNow(std::string_view name, bool makeActive) {
  const auto builder = builders_.find(name);
  if (builder == builders_.end()) {
    Log::Error("There is no scene named " + std::string(name));
    return;
  }
  SceneObject& scene = *roots_.emplace_back(std::make_unique<SceneObject>(builder->first));
  // Set before the build, so that Active() already gives this scene while the builder runs.
  if (makeActive) active_ = scene;
  // Not guarded: without its scene the game could only go on showing nothing.
  scene.Build(builder->second);
  NotifyObservers([&](SceneObserver& observer) { observer.OnSceneLoaded(scene); });
}

void Scenes::UnloadNow(const std::string& name) {
  SceneObject* scene = Find(name);
  if (!scene) return;
  scene->Destroy();
  // A root has no parent, so Destroy does not hand over its memory and that is done here. The slot
  // is looked up only now, because a callback that opens a scene could move the vector's storage.
  const auto slot = std::ranges::find(roots_, scene, &std::unique_ptr<SceneObject>::get);
  World::Current().FreeAtFrameEnd(std::move(*slot));
  roots_.erase(slot);
  NotifyObservers([&](SceneObserver& observer) { observer.OnSceneUnloaded(name); });
}

void Scenes::UnloadAll() {
  // Newest first, so that the managers are still there while the scenes that use them go.
  for (auto root = roots_.rbegin(); root != roots_.rend(); ++root) (*root)->Destroy();
}

}  // namespace engine
