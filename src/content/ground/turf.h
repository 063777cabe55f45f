#pragma once

#include <memory>

#include "engine/graphics/material.h"
#include "engine/math/rect.h"

/// The textures of the playing surface. The batting view sees it from a low angle, along z, so both
/// are meant to be laid with their texels several times longer that way than across.
namespace content {

/// Nearly white, to be multiplied by the colour of the grass, with the two faint passes of the
/// mower across it. It repeats without a seam.
std::shared_ptr<const engine::Texture> GrassGrain();

/// The worn strip, for that area of the ground: x across the texture, and z down it.
std::shared_ptr<const engine::Texture> PitchSurface(const engine::Rect& area);

}  // namespace content
