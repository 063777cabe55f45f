/*
 * Keeps a tree in which each object owns its children and components, and derives an object's
 * active flag from its own flags and its parent's. Showing, building and moving change flags or
 * links first and then call Refresh, which settles the active flags of the subtree before it makes
 * any callback. Destroy also finishes the components, marks the subtree as destroyed and hands a
 * parented object over to be freed when the frame ends.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/world.h"

namespace engine {

void SceneObject::SetShown(bool shown) {
  if (shown_ == shown) return;
  shown_ = shown;
  Refresh();
}

void SceneObject::Destroy() {
  if (dying_) return;
  dying_ = true;
  Refresh();

  std::vector<SceneObject*> doomed;
  CollectSubtree(doomed);
  // The whole subtree is marked before the first OnDestroy, so a Destroy called from there on any
  // of these objects returns at once.
  for (SceneObject* object : doomed) object->dying_ = true;
  for (SceneObject* object : doomed) {
    for (const auto& component : object->components_) component->Finish();
  }
  // A separate pass, so that references within the subtree still read as alive in every OnDestroy
  // above.
  for (SceneObject* object : doomed) {
    object->MarkDestroyed();
    for (const auto& component : object->components_) component->MarkDestroyed();
  }
  if (parent_) World::Current().FreeAtFrameEnd(Detach());
}

// A parent without a parent is a scene's root and is not reported: with root, A and B nested in
// that order, B gives A, but A gives null.
SceneObject* SceneObject::Parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }

SceneObject& SceneObject::SceneRoot() { return parent_ ? parent_->SceneRoot() : *this; }

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

void SceneObject::SetParent(SceneObject& parent, Keep keep) {
  // A target inside this subtree would close a ring that no root owns.
  if (!parent_ || parent.dying_ || parent.IsWithin(*this)) {
    throw std::logic_error("cannot move " + name);
  }
  const Placement world{Position(), Rotation(), Scale()};
  parent.Adopt(Detach());
  if (keep == Keep::World) {
    SetPosition(world.position);
    SetRotation(world.rotation);
    // Divided axis by axis: a world scale of 3 under a parent scale of 2 gives a local 1.5.
    SetLocalScale(world.scale / parent.Scale());
  }
  Refresh();
}

SceneObject& SceneObject::AddChild(std::string childName, Vec3 localPosition) {
  SceneObject& child = Adopt(std::make_unique<SceneObject>(std::move(childName)));
  child.SetLocalPosition(localPosition);
  // The new child is still empty, so its flag can be copied without a Refresh; components added
  // later read it in Adopt.
  child.active_ = active_;
  return child;
}

SceneObject& SceneObject::BuildChild(std::string childName, const Builder& build) {
  SceneObject& child = Adopt(std::make_unique<SceneObject>(std::move(childName)));
  child.Build(build);
  return child;
}

SceneObject* SceneObject::FindChild(std::string_view path) const {
  const std::size_t slash = path.find('/');
  for (const auto& child : children_) {
    // Siblings may share a name, so a match whose subtree lacks the rest of the path does not end
    // the search.
    if (child->name != path.substr(0, slash)) continue;
    if (slash == std::string_view::npos) return child.get();
    if (SceneObject* found = child->FindChild(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

SceneObject* SceneObject::FindDescendant(std::string_view wanted) const {
  for (const auto& child : children_) {
    if (child->name == wanted) return child.get();
    if (SceneObject* found = child->FindDescendant(wanted)) return found;
  }
  return nullptr;
}

Component& SceneObject::Adopt(std::unique_ptr<Component> component) {
  Component& added = *components_.emplace_back(std::move(component));
  added.object_ = this;
  added.CreateIfDue();
  added.SyncRunning();
  return added;
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
  child->parent_ = this;
  child->Attach(this);
  return *children_.emplace_back(std::move(child));
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
  auto& siblings = parent_->children_;
  const auto slot = std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get);
  std::unique_ptr<SceneObject> self = std::move(*slot);
  siblings.erase(slot);
  parent_ = nullptr;
  Attach(nullptr);
  return self;
}

void SceneObject::Build(const Builder& build) {
  // A new object is inactive, and this flag keeps it so while the builder adds components; the
  // Refresh below then wakes them as one batch.
  building_ = true;
  build(*this);
  building_ = false;
  Refresh();
}

void SceneObject::Refresh() {
  // The flags are all settled first, since any callback may show, hide or destroy something.
  std::vector<Component*> affected;
  UpdateActive(affected);
  // Two passes put the batch's OnCreate calls before its OnEnable calls. Each call checks the
  // state afresh, so a component hidden by an earlier callback is passed over.
  for (Component* component : affected) component->CreateIfDue();
  for (Component* component : affected) component->SyncRunning();
}

void SceneObject::UpdateActive(std::vector<Component*>& affected) {
  const bool active = shown_ && !building_ && !dying_ && (!parent_ || parent_->active_);
  // Children depend on what lies above them only through this flag, so if it holds, the subtree
  // needs no visit.
  if (active == active_) return;
  active_ = active;
  for (const auto& component : components_) affected.push_back(component.get());
  for (const auto& child : children_) child->UpdateActive(affected);
}

void SceneObject::CollectSubtree(std::vector<SceneObject*>& objects) {
  objects.push_back(this);
  for (const auto& child : children_) {
    if (!child->dying_) child->CollectSubtree(objects);
  }
}

}  // namespace engine
