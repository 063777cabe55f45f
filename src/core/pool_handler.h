#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

/// Keeps named pools of reusable objects under its own object, for the whole run. A hidden element
/// is free; pools never shrink.
class PoolHandler final : public engine::Component {
 public:
  static inline engine::Ref<PoolHandler> pInstance;

  /// `name` must be new, and `size` at least 1. `model` is a copy of a template.
  void CreatePool(const std::string& name, int size, const engine::SceneObject& model);
  bool PoolExists(const std::string& name) const { return mPools.contains(name); }

  /// An element, now named `objectKey`; null without such a pool. With `checkDuplicates` an active
  /// element of that name is handed back. A free element comes hidden; if none is free the pool
  /// grows by a shown copy of its first.
  engine::SceneObject* SpawnElementFromPool(const std::string& name, const std::string& objectKey,
                                            bool checkDuplicates);

  /// Takes every element back and hides it.
  void DeSpawnPool(const std::string& name);

 private:
  void OnCreate() override;
  engine::SceneObject* GetActiveInPool(const std::string& poolName,
                                       const std::string& itemName) const;
  engine::SceneObject& Copy(const engine::SceneObject& model) const;
  engine::SceneObject& pPoolParent() const { return Object(); }

  std::map<std::string, std::vector<engine::Ref<engine::SceneObject>>> mPools;
};
