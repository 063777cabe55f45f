/*
 * Fills in missing managers on the first frame by searching for objects by name.
 */
#include "core/scenes/corvane_prefab_loader.h"

#include "engine/device/log.h"
#include "engine/scene/world.h"

using namespace engine;

void CorvanePrefabLoader::OnCreate() { Log::Warning(TypeName() + "  " + __func__); }

void CorvanePrefabLoader::OnFirstFrame() {
  Log::Warning(TypeName() + "  " + __func__);
  World& world = World::Current();
  for (const ObjectTemplate& manager : managerPrefabs) {
    if (!manager) continue;
    // Either the bare name or the name with kCopySuffix counts as present, so a manager whose
    // object was renamed is made again.
    if (world.FindObject(manager.name) || world.FindObject(manager.name + kCopySuffix)) {
      Log::Info(manager.name + " already exists");
    } else {
      world.Instantiate(manager);
    }
  }
}
