#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace engine {

/// Fills an object with components and children. Nothing in it runs until the builder returns.
using Builder = std::function<void(SceneObject&)>;

/// Which placement an object keeps when it changes parent.
enum class Keep { Local, World };

/// A named thing in a scene: a placement, its components and its children, which it owns.
class SceneObject final : public Referable, public Transform {
 public:
  explicit SceneObject(std::string objectName) : name(std::move(objectName)) {}

  std::string name;
  std::string tag;
  /// 0 to 31; a ray's mask has bit `layer` set to meet this object.
  int layer = 0;

  /// Its own switch, whatever its parents' say.
  bool IsShown() const { return shown_; }
  /// Shown, under shown parents, and fully built. Only active objects run, collide and are drawn.
  bool IsActive() const { return active_; }
  /// Starts or stops the components in and under this object before it returns.
  void SetShown(bool shown);
  void Show() { SetShown(true); }
  void Hide() { SetShown(false); }

  /// Stops and destroys this object and all under it at once. The memory stays valid until the
  /// frame ends, so a handler may destroy its own object and carry on.
  void Destroy();

  /// Null at the top level of a scene.
  SceneObject* Parent() const;
  /// The root that holds this object's scene and bears the scene's name.
  SceneObject& SceneRoot();
  /// In the order in which they were added, which is also the order of drawing on a canvas.
  const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children_; }
  /// Makes this the last child of `parent`, which must not lie under it.
  void SetParent(SceneObject& parent, Keep keep = Keep::Local);
  /// Whether `ancestor` is this object or lies above it.
  bool IsWithin(const SceneObject& ancestor) const;

  SceneObject& AddChild(std::string childName, Vec3 localPosition = {});
  /// For a live parent: the child wakes only after `build` has wired it.
  SceneObject& BuildChild(std::string childName, const Builder& build);
  /// Follows a path such as "Panel/Title" through shown and hidden children; null if it ends early.
  SceneObject* FindChild(std::string_view path) const;
  /// The first object of that name at any depth, shown or hidden; null without one.
  SceneObject* FindDescendant(std::string_view wanted) const;

  /// On an active object the component wakes inside this call, before its fields can be set.
  template <class T, class... Arguments>
  T& Add(Arguments&&... arguments) {
    auto component = std::make_unique<T>(std::forward<Arguments>(arguments)...);
    return static_cast<T&>(Adopt(std::move(component)));
  }

  /// The first component that is a T (which may be an interface), or null.
  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }

  /// As Get, on this object or else the nearest one above it.
  template <class T>
  T* GetInParents() const {
    if (T* own = Get<T>()) return own;
    return parent_ ? parent_->GetInParents<T>() : nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

 private:
  friend class Scenes;
  friend class World;

  Component& Adopt(std::unique_ptr<Component> component);
  SceneObject& Adopt(std::unique_ptr<SceneObject> child);
  std::unique_ptr<SceneObject> Detach();
  void Build(const Builder& build);
  void Refresh();
  void UpdateActive(std::vector<Component*>& affected);
  void CollectSubtree(std::vector<SceneObject*>& objects);

  SceneObject* parent_ = nullptr;
  std::vector<std::unique_ptr<SceneObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  /// What made this object, if it is a copy of a template; World::Clone runs it again.
  Builder recipe_;
  bool shown_ = true;
  bool active_ = false;
  bool building_ = false;
  bool dying_ = false;
};

}  // namespace engine
