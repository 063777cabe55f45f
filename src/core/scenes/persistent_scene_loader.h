#pragma once

#include "core/corvane_strings.h"
#include "engine/scene/world.h"

namespace Corvane {

/// Sits in the first scene and asks for the managers that live for the whole run.
class PersistentSceneLoader final : public engine::Component {
  void OnFirstFrame() override {
    engine::World::Current().scenes.Load(CorvaneStrings::PersistentManagersScene);
  }
};

}  // namespace Corvane
