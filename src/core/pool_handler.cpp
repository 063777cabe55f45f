/*
 * Keeps copies of a model in named pools and lends them out. Whether an element is in use is read
 * from its active state alone: CreatePool hides the copies, a spawn takes the first inactive one,
 * and DeSpawnPool hides them all again. A caller must therefore show what it gets, or the next
 * spawn can return the same element.
 */
#include "core/pool_handler.h"

#include <algorithm>

#include "engine/scene/world.h"

using namespace engine;

void PoolHandler::OnCreate() {
  pInstance = this;
  World::Current().scenes.KeepAcrossScenes(Object());
}

void PoolHandler::CreatePool(const std::string& name, int size, const SceneObject& model) {
  auto& pool = mPools[name];
  for (int i = 0; i < size; ++i) pool.emplace_back(Copy(model))->Hide();
}

SceneObject* PoolHandler::SpawnElementFromPool(const std::string& name,
                                               const std::string& objectKey, bool checkDuplicates) {
  if (!PoolExists(name)) return nullptr;
  if (checkDuplicates) {
    if (SceneObject* active = GetActiveInPool(name, objectKey)) return active;
  }
  auto& pool = mPools[name];
  const auto free = std::ranges::find_if(pool, [](auto& element) { return !element->IsActive(); });
  SceneObject* element = free != pool.end() ? free->Get() : nullptr;
  if (!element) {
    // The extra copy takes the first element's present position and rotation, which may differ
    // from those of the model the pool was made from.
    element = pool.emplace_back(Copy(*pool.at(0))).Get();
    element->Show();
  }
  element->name = objectKey;
  return element;
}

void PoolHandler::DeSpawnPool(const std::string& name) {
  if (!PoolExists(name)) return;
  for (const Ref<SceneObject>& element : mPools[name]) {
    // A borrower may have moved the element under another parent; this brings it back under the
    // object that is kept across scenes.
    element->SetParent(pPoolParent(), Keep::World);
    element->Hide();
  }
}

SceneObject* PoolHandler::GetActiveInPool(const std::string& poolName,
                                          const std::string& itemName) const {
  for (const Ref<SceneObject>& element : mPools.at(poolName)) {
    // A free element keeps the name of its last use, so a name counts only while the element is
    // active.
    if (element->IsActive() && element->name == itemName) return element.Get();
  }
  return nullptr;
}

SceneObject& PoolHandler::Copy(const SceneObject& model) const {
  SceneObject& copy = World::Current().Clone(model, &pPoolParent());
  copy.SetPosition(model.Position());
  copy.SetRotation(model.Rotation());
  return copy;
}
