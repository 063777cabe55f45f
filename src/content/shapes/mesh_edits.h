#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/graphics/mesh.h"
#include "engine/math/rect.h"
#include "engine/math/rotation.h"

namespace content {

/// Scaled, turned, then moved. A scale that mirrors keeps the faces pointing outward.
engine::Mesh Placed(engine::Mesh mesh, const engine::Placement& placement);

/// Turned by Euler angles in degrees, then moved.
engine::Mesh Moved(engine::Mesh mesh, engine::Vec3 offset, engine::Vec3 euler = {});

engine::Mesh Painted(engine::Mesh mesh, engine::Colour colour);
engine::Mesh Painted(engine::Mesh mesh,
                     const std::function<engine::Colour(const engine::Vertex&)>& colourOf);

/// Spreads texture coordinates that ran from 0 to 1 over `area` instead.
engine::Mesh Mapped(engine::Mesh mesh, const engine::Rect& area);

/// With normals worked out from the faces, and shared by all vertices that stand in one place.
engine::Mesh Smoothed(engine::Mesh mesh);

void Append(engine::Mesh& whole, const engine::Mesh& part);
engine::Mesh Merged(const std::vector<engine::Mesh>& parts);

/// Ready for a renderer. Keep the result in a function-local static, so that it is built once.
inline std::shared_ptr<const engine::Mesh> Shared(engine::Mesh mesh) {
  return std::make_shared<const engine::Mesh>(std::move(mesh));
}

}  // namespace content
