/*
 * Works through the references as a chain of callbacks, each created object leading to the next
 * request, so the list keeps the order of the references.
 */
#include "core/assets/asset_reference_loader.h"

#include "engine/scene/world.h"

using namespace engine;

void AssetReferenceLoader::CreateRest(std::vector<AssetReference> references,
                                      const std::shared_ptr<Task>& task,
                                      const std::function<void(SceneObject&)>& append) {
  // An empty request ends here at once, so its task is already completed when the caller receives
  // it.
  if (references.empty()) {
    task->state = Task::State::Completed;
    return;
  }
  const AssetReference next = references.front();
  references.erase(references.begin());
  World::Current().Use<AssetLibrary>().InstantiateLater(next, [=](SceneObject* object) {
    if (!object) {
      *task = {Task::State::Failed, "There is no asset at " + next.address};
      return;
    }
    append(*object);
    CreateRest(references, task, append);
  });
}
