#pragma once

#include <memory>
#include <vector>

#include "content/shapes/mesh_edits.h"
#include "engine/graphics/material.h"

namespace content {

/// A part of the stadium that never moves, in the world's frame.
struct SceneryPiece {
  const char* name;
  std::shared_ptr<const engine::Mesh> mesh;
  engine::Material material;
};

using Scenery = std::vector<SceneryPiece>;

/// A piece that shows just as it is painted: its light and shade are in its colours.
inline SceneryPiece PaintedPiece(const char* name, engine::Mesh mesh,
                                 std::shared_ptr<const engine::Texture> texture = nullptr) {
  return {name, Shared(std::move(mesh)), {.texture = std::move(texture), .lit = false}};
}

/// The grass, the pitch, their markings and the rope.
Scenery FieldScenery();
/// The boards, both tiers with their crowd, and the roof.
Scenery StandScenery();
/// The sight screens and the floodlights.
Scenery FixtureScenery();
/// The sky, its clouds and the hills.
Scenery SkyScenery();

}  // namespace content
