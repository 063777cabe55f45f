#pragma once

#include <array>

#include "content/figures/outfit.h"
#include "content/figures/skeleton.h"
#include "engine/scene/scene_object.h"

namespace content {

/// The bone objects of one figure. They belong to the root that he was added to.
struct Figure {
  std::array<engine::SceneObject*, kBoneCount> bones{};

  engine::SceneObject& operator[](Bone bone) const { return *bones[IndexOf(bone)]; }
};

/// Adds the skeleton, at rest, under `root`, and a skinned body in `outfit` that follows it.
Figure AddFigure(engine::SceneObject& root, const Outfit& outfit);

}  // namespace content
