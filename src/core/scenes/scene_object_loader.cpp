#include "core/scenes/scene_object_loader.h"

#include "engine/scene/world.h"

namespace Corvane {

void ObjectLoadingInfo::SetTransform() {
  gameObject.placement = {position, engine::FromEuler(rotation), scale};
}

void SceneObjectLoader::LoadAllObjects() {
  for (auto& [key, info] : _objectDictionary) {
    info.SetTransform();
    // While a scene is loading, the active scene is still the one about to be unloaded.
    engine::World::Current().Instantiate(info.gameObject, &Object().SceneRoot());
  }
}

}  // namespace Corvane
