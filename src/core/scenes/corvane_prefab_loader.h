#pragma once

#include <vector>

#include "engine/scene/object_template.h"

/// Makes one copy of each manager that is not there yet, in the active scene. A copy outlives that
/// scene only if one of its components says so.
class CorvanePrefabLoader final : public engine::Component {
 public:
  /// Empty entries are skipped.
  std::vector<engine::ObjectTemplate> managerPrefabs;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
};
