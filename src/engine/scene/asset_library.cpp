/*
 * Keeps templates by address and a queue of copy requests, of which each input turn serves the
 * oldest.
 */
#include "engine/scene/asset_library.h"

#include <utility>

#include "engine/scene/world.h"

namespace engine {

void AssetLibrary::Register(std::string address, ObjectTemplate source) {
  templates_[std::move(address)] = std::move(source);
}

void AssetLibrary::InstantiateLater(AssetReference reference, Completion done) {
  requests_.push_back({std::move(reference), std::move(done)});
}

void AssetLibrary::OnInput() {
  if (requests_.empty()) return;
  // Taken off the queue before the completion runs, which may itself ask for another copy.
  const Request request = std::move(requests_.front());
  requests_.pop_front();
  const auto found = templates_.find(request.reference.address);
  request.done(found == templates_.end() ? nullptr : &World::Current().Instantiate(found->second));
}

}  // namespace engine
