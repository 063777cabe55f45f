#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>

#include "engine/scene/object_template.h"
#include "engine/scene/system.h"

namespace engine {

/// Names a template of the AssetLibrary.
struct AssetReference {
  std::string address;
};

/// Templates by address, of which copies are made in the background of the game.
class AssetLibrary final : public System {
 public:
  /// Gets the copy, or null if the address is unknown.
  using Completion = std::function<void(SceneObject*)>;

  void Register(std::string address, ObjectTemplate source);

  /// The copy is made at the top level of the active scene, in a later frame. Requests are served
  /// in order and one a frame, so that a long list causes no hitch.
  void InstantiateLater(AssetReference reference, Completion done);

 private:
  struct Request {
    AssetReference reference;
    Completion done;
  };

  void OnInput() override;

  std::map<std::string, ObjectTemplate> templates_;
  std::deque<Request> requests_;
};

}  // namespace engine
