#pragma once

#include <functional>
#include <vector>

#include "engine/graphics/mesh.h"

/// Simple solids, white, facing outward and centred on the origin unless they say otherwise.
namespace content {

/// A smooth sheet of `columns` x `rows` cells through `at(u, v)`, both 0 to 1, which are also its
/// texture coordinates. It faces whoever sees u run to the right and v run down.
engine::Mesh Sheet(int columns, int rows, const std::function<engine::Vec3(float u, float v)>& at);

/// Flat, with the whole of a texture on it. The corners are named as they are seen from the front.
engine::Mesh Quad(engine::Vec3 topLeft, engine::Vec3 topRight, engine::Vec3 bottomRight,
                  engine::Vec3 bottomLeft);

/// Upright in the x-y plane, facing -z: it reads correctly to whoever looks along +z.
engine::Mesh Quad(engine::Vec2 size);

/// With sharp edges.
engine::Mesh Box(engine::Vec3 size);

engine::Mesh Sphere(float radius, int sides = 12, int rings = 8);

/// Level, facing up.
engine::Mesh Disc(float radius, int sides = 24);
engine::Mesh Ring(float innerRadius, float outerRadius, int sides = 24);

/// One band of a roundel, which reaches from the band before it to `edge` times the radius.
struct RoundelBand {
  float edge;
  engine::Colour colour;
};

/// A disc painted in bands, listed from the middle outward. Level, facing up.
engine::Mesh Roundel(float radius, int sides, const std::vector<RoundelBand>& bands);

/// Turns a profile of (radius, height) points, listed from the top down, about the y axis. A radius
/// of 0 closes an end, and a point given twice makes a sharp edge.
engine::Mesh Lathe(const std::vector<engine::Vec2>& profile, int sides);

/// A smooth skin over closed loops of equally many points, open at both ends. Seen from beyond the
/// first loop, their points run anticlockwise.
engine::Mesh Loft(const std::vector<std::vector<engine::Vec3>>& loops);

/// A round bar along `path`, of two points or more, open at both ends.
engine::Mesh Tube(const std::vector<engine::Vec3>& path, float radius, int sides = 6);

}  // namespace content
