#pragma once

#include <string>

#include "engine/scene/scene_object.h"

namespace engine {

/// A recipe for an object and all under it. World::Instantiate makes copies of it.
struct ObjectTemplate {
  /// A copy is called this, followed by kCopySuffix.
  std::string name;
  Builder build;
  /// Given to a copy before it is built.
  Placement placement;

  explicit operator bool() const { return build != nullptr; }
};

inline constexpr const char* kCopySuffix = "(Clone)";

}  // namespace engine
