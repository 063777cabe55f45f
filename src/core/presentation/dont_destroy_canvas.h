#pragma once

#include "engine/scene/world.h"

namespace Corvane {

/// Keeps the first canvas that carries it for the whole run, and destroys any later one.
class DontDestroyCanvas final : public engine::Component {
 public:
  static inline engine::Ref<DontDestroyCanvas> instance;

 private:
  void OnCreate() override {
    if (instance) {
      Object().Destroy();
      return;
    }
    instance = this;
    engine::World::Current().scenes.KeepAcrossScenes(Object());
  }
};

}  // namespace Corvane
