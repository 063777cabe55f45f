#pragma once

#include "engine/scene/world.h"

namespace Corvane {

/// For the OnCreate of a manager that lasts for the run. The first becomes `instance` and outlives
/// its scene. A later one has its object destroyed, and the answer is false.
template <class T>
bool BecomeSoleInstance(engine::Ref<T>& instance, T& candidate) {
  if (instance) {
    candidate.Object().Destroy();
    return false;
  }
  instance = candidate;
  engine::World::Current().scenes.KeepAcrossScenes(candidate.Object());
  return true;
}

}  // namespace Corvane
