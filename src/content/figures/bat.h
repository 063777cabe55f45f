#pragma once

#include <memory>

#include "engine/graphics/mesh.h"
#include "engine/scene/scene_object.h"

namespace content {

// A bat's origin is the top of its handle. It runs along +z, and its hitting face looks along -y.

inline constexpr float kBatLength = 0.88f;
/// From the top of the handle to the middle of the upper hand, the lower hand and the sweet spot.
inline constexpr float kTopHandOnBat = 0.065f;
inline constexpr float kBottomHandOnBat = 0.175f;
inline constexpr float kSweetSpotOnBat = 0.69f;

std::shared_ptr<const engine::Mesh> BatMesh();

/// Adds a child named "Bat" that shows the bat.
engine::SceneObject& AddBat(engine::SceneObject& parent);

}  // namespace content
