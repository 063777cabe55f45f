#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/asset_library.h"

/// Creates objects from asset references, one after another, into a caller's list.
class AssetReferenceLoader {
 public:
  /// How far a creation has come. It ends once, completed or failed.
  struct Task {
    enum class State { Pending, Completed, Failed };

    State state = State::Pending;
    std::string error;
  };

  /// Shared, because the creations go on even if whoever asked for them is gone.
  template <class T>
  using List = std::shared_ptr<std::vector<engine::Ref<T>>>;

  template <class T>
  static std::shared_ptr<const Task> CreateAssetAddToList(engine::AssetReference reference,
                                                          List<T> completedObjs) {
    return CreateAssetsAddToList<T>({std::move(reference)}, std::move(completedObjs));
  }

  /// An object that is not a T is listed as an empty entry. A creation that fails ends the task:
  /// later references are not requested, and what is listed stays.
  template <class T>
  static std::shared_ptr<const Task> CreateAssetsAddToList(
      const std::vector<engine::AssetReference>& references, List<T> completedObjs) {
    auto task = std::make_shared<Task>();
    CreateRest(references, task, [completedObjs](engine::SceneObject& object) {
      completedObjs->emplace_back(dynamic_cast<T*>(static_cast<engine::Referable*>(&object)));
    });
    return task;
  }

 private:
  static void CreateRest(std::vector<engine::AssetReference> references,
                         const std::shared_ptr<Task>& task,
                         const std::function<void(engine::SceneObject&)>& append);
};
