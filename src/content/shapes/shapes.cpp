/*
 * Generates meshes from grids of points. Sheet and Loft shape a grid and leave its normals to
 * Smoothed, while Lathe works them out from its profile, which keeps sharp edges possible. Sphere,
 * Ring and Disc are lathed profiles, Roundel joins painted rings, Tube lofts circles along a path,
 * and Box is six turned quads.
 */
#include "content/shapes/shapes.h"

#include <cmath>

#include "content/shapes/mesh_edits.h"

namespace content {

using namespace engine;

namespace {

/// Unshaded cells between (columns + 1) x (rows + 1) points; those without area are left out.
Mesh Grid(int columns, int rows, const std::function<Vec3(int column, int row)>& at) {
  Mesh mesh;
  for (int row = 0; row <= rows; ++row) {
    for (int column = 0; column <= columns; ++column) {
      mesh.vertices.push_back(
          {.position = at(column, row), .uv = Vec2(column, row) / Vec2(columns, rows)});
    }
  }
  const auto addTriangle = [&mesh](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Vec3 corner = mesh.vertices[a].position;
    const Vec3 area =
        glm::cross(mesh.vertices[b].position - corner, mesh.vertices[c].position - corner);
    // Just the indices are left out. The vertices stay, so row * (columns + 1) + column finds a
    // point even where cells have collapsed.
    if (glm::length(area) > 1e-9f) mesh.indices.insert(mesh.indices.end(), {a, b, c});
  };
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      // With 3 columns, the cell at column 1 of row 0 has top 1 and bottom 5, and gives the
      // triangles 1, 2, 6 and 1, 6, 5.
      const std::uint32_t top = row * (columns + 1) + column;
      const std::uint32_t bottom = top + columns + 1;
      addTriangle(top, top + 1, bottom + 1);
      addTriangle(top, bottom + 1, bottom);
    }
  }
  return mesh;
}

/// Point `side` of a level unit circle, running anticlockwise as seen from above.
Vec3 Round(int side, int sides) {
  // The remainder makes the last point equal the first exactly, which the sine of a full turn
  // would not, so the seam closes.
  const float angle = 2 * kPi * static_cast<float>(side % sides) / static_cast<float>(sides);
  return {std::cos(angle), 0, std::sin(angle)};
}

}  // namespace

Mesh Sheet(int columns, int rows, const std::function<Vec3(float, float)>& at) {
  return Smoothed(Grid(columns, rows, [&](int column, int row) {
    const Vec2 uv = Vec2(column, row) / Vec2(columns, rows);
    return at(uv.x, uv.y);
  }));
}

Mesh Quad(Vec3 topLeft, Vec3 topRight, Vec3 bottomRight, Vec3 bottomLeft) {
  // The cross product of the diagonals points to the side from which the corners run clockwise,
  // matching the winding of the two triangles below.
  const Vec3 normal = glm::normalize(glm::cross(bottomRight - topLeft, bottomLeft - topRight));
  return {{{topLeft, normal, {0, 0}},
           {topRight, normal, {1, 0}},
           {bottomRight, normal, {1, 1}},
           {bottomLeft, normal, {0, 1}}},
          {0, 1, 2, 0, 2, 3}};
}

Mesh Quad(Vec2 size) {
  const Vec2 half = size / 2.0f;
  return Quad({-half.x, half.y, 0}, {half, 0}, {half.x, -half.y, 0}, {-half, 0});
}

Mesh Box(Vec3 size) {
  const Mesh face = Moved(Quad({1, 1}), {0, 0, -0.5f});
  Mesh box;
  // Four turns about y make the sides and two about x the ends. Each face keeps its own four
  // vertices, so normals are not shared across an edge.
  for (const Vec2& turn : {Vec2{0, 0}, {0, 90}, {0, 180}, {0, 270}, {90, 0}, {-90, 0}}) {
    Append(box, Moved(face, {}, {turn, 0}));
  }
  return Placed(std::move(box), {.scale = size});
}

Mesh Sphere(float radius, int sides, int rings) {
  std::vector<Vec2> profile;
  for (int ring = 0; ring <= rings; ++ring) {
    const float angle = kPi * static_cast<float>(ring) / static_cast<float>(rings);
    // The sine of pi is not quite 0 in floating point, and Lathe looks for a radius of exactly 0
    // to treat a point as a pole.
    profile.push_back(radius * Vec2{ring == rings ? 0 : std::sin(angle), std::cos(angle)});
  }
  return Lathe(profile, sides);
}

Mesh Disc(float radius, int sides) { return Ring(0, radius, sides); }

Mesh Ring(float innerRadius, float outerRadius, int sides) {
  return Lathe({{innerRadius, 0}, {outerRadius, 0}}, sides);
}

Mesh Roundel(float radius, int sides, const std::vector<RoundelBand>& bands) {
  Mesh roundel;
  float inner = 0;
  for (const RoundelBand& band : bands) {
    // Each ring starts where the last one ended. Edges of 0.5 and 1 at radius 2 give a ring from 0
    // to 1 and another from 1 to 2.
    Append(roundel, Painted(Ring(inner * radius, band.edge * radius, sides), band.colour));
    inner = band.edge;
  }
  return roundel;
}

Mesh Lathe(const std::vector<Vec2>& profile, int sides) {
  const int last = static_cast<int>(profile.size()) - 1;
  Mesh mesh = Grid(sides, last, [&](int side, int row) {
    return Round(side, sides) * profile[row].x + kUp * profile[row].y;
  });
  for (int row = 0; row <= last; ++row) {
    // Adds the directions of the segments before and after the point. At an end, or at a point
    // given twice, one difference is zero and must stay zero when normalised, so the other segment
    // alone sets the normal. That is what makes a doubled point sharp.
    const Vec3 along = Normalised({profile[row] - profile[std::max(row - 1, 0)], 0}) +
                       Normalised({profile[std::min(row + 1, last)] - profile[row], 0});
    // The normal is the direction turned by a right angle: straight down gives straight outward.
    // On the axis the sideways part is dropped, so that the normals around a pole agree.
    const float outward = profile[row].x == 0 && along.x != 0 ? 0 : -along.y;
    for (int side = 0; side <= sides; ++side) {
      mesh.vertices[row * (sides + 1) + side].normal =
          Normalised(Round(side, sides) * outward + kUp * along.x);
    }
  }
  return mesh;
}

Mesh Loft(const std::vector<std::vector<Vec3>>& loops) {
  // The first loop sets the number of points for the rest, so there must be at least one loop. The
  // remainder brings the last column back to the first point.
  const int sides = static_cast<int>(loops.front().size());
  return Smoothed(Grid(sides, static_cast<int>(loops.size()) - 1,
                       [&](int side, int row) { return loops[row][side % sides]; }));
}

Mesh Tube(const std::vector<Vec3>& path, float radius, int sides) {
  std::vector<std::vector<Vec3>> loops;
  // Each loop is turned from the one before by as little as will do, so the bar never twists.
  Quat turn;
  for (std::size_t i = 0; i < path.size(); ++i) {
    // Points back towards the start of the path, since Loft wants the loops to run anticlockwise
    // as seen from there. At either end the missing neighbour is replaced by the point itself.
    const Vec3 back = path[i > 0 ? i - 1 : 0] - path[std::min(i + 1, path.size() - 1)];
    turn = TurnBetween(turn * kUp, Normalised(back)) * turn;
    auto& loop = loops.emplace_back();
    for (int side = 0; side < sides; ++side) {
      loop.push_back(path[i] + turn * Round(side, sides) * radius);
    }
  }
  return Loft(loops);
}

}  // namespace content
