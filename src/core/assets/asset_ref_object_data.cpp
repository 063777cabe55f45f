/*
 * Starts the creation of the references and the timed move side by side; neither waits for the
 * other.
 */
#include "core/assets/asset_ref_object_data.h"

namespace Corvane {

using namespace engine;

void AssetRefObjectData::OnFirstFrame() {
  constexpr float kRepositionDelay = 2;
  StartRoutine(LoadAndWaitUntilComplete());
  CallAfter(
      kRepositionDelay, [this] { Reposition(); }, "Reposition");
}

Routine AssetRefObjectData::LoadAndWaitUntilComplete() {
  AssetReferenceLoader::CreateAssetsAddToList(_references, _completedObj);
  co_await NextFrame();
}

void AssetRefObjectData::Reposition() {
  // The list is still empty when the first creation outlasts the delay; the object then stays
  // where it is.
  if (_completedObj->empty() || !_completedObj->front()) return;
  _completedObj->front()->SetParent(*canvas);
}

}  // namespace Corvane
