#pragma once

#include <memory>
#include <vector>

#include "core/assets/asset_reference_loader.h"

namespace Corvane {

/// Has its references created when the scene begins, and 2 seconds later moves the first of the
/// objects, if it is there by then, under its canvas.
class AssetRefObjectData final : public engine::Component {
 public:
  static inline engine::Ref<AssetRefObjectData> instance;

  engine::Ref<engine::SceneObject> canvas;
  std::vector<engine::AssetReference> _references;

 private:
  void OnCreate() override { instance = this; }
  void OnFirstFrame() override;

  engine::Routine LoadAndWaitUntilComplete();
  void Reposition();

  AssetReferenceLoader::List<engine::SceneObject> _completedObj =
      std::make_shared<std::vector<engine::Ref<engine::SceneObject>>>();
};

}  // namespace Corvane
