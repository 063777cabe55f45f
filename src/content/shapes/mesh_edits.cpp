/*
 * Edits meshes by value: each function but Append takes a copy or a moved mesh, changes it and
 * returns it, so calls can be nested. Moved goes through Placed, and Merged through Append, which
 * alone changes a mesh in place.
 */
#include "content/shapes/mesh_edits.h"

#include <array>
#include <cmath>
#include <map>

namespace content {

using namespace engine;

Mesh Placed(Mesh mesh, const Placement& placement) {
  const Vec3 scale = placement.scale;
  for (Vertex& vertex : mesh.vertices) {
    vertex.position = placement.position + placement.rotation * (vertex.position * scale);
    // Normals are divided by the scale to stay square to a stretched face: (1, 1, 0) under a scale
    // of (2, 1, 1) leans to (0.5, 1, 0). No part of the scale may therefore be 0.
    vertex.normal = placement.rotation * Normalised(vertex.normal / scale);
  }
  // An odd number of mirrored axes reverses the winding, and swapping two corners restores it. Two
  // mirrored axes amount to a half turn and need no swap.
  if (scale.x * scale.y * scale.z < 0) {
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
      std::swap(mesh.indices[i], mesh.indices[i + 1]);
    }
  }
  return mesh;
}

Mesh Moved(Mesh mesh, Vec3 offset, Vec3 euler) {
  return Placed(std::move(mesh), {offset, FromEuler(euler)});
}

Mesh Painted(Mesh mesh, Colour colour) {
  for (Vertex& vertex : mesh.vertices) vertex.colour = colour;
  return mesh;
}

Mesh Painted(Mesh mesh, const std::function<Colour(const Vertex&)>& colourOf) {
  for (Vertex& vertex : mesh.vertices) vertex.colour = colourOf(vertex);
  return mesh;
}

Mesh Mapped(Mesh mesh, const Rect& area) {
  for (Vertex& vertex : mesh.vertices) vertex.uv = area.min + vertex.uv * area.Size();
  return mesh;
}

Mesh Smoothed(Mesh mesh) {
  // Positions are rounded to steps of 0.2 mm, so vertices that differ by rounding errors mostly
  // share a key: 1.00003 and 1 both give 5000.
  constexpr float kPlacesPerMetre = 5000;
  const auto placeOf = [](const Vertex& vertex) {
    const Vec3 p = vertex.position * kPlacesPerMetre;
    return std::array{std::lround(p.x), std::lround(p.y), std::lround(p.z)};
  };
  std::map<std::array<long, 3>, Vec3> sums;
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    const std::array corners{&mesh.vertices[mesh.indices[i]], &mesh.vertices[mesh.indices[i + 1]],
                             &mesh.vertices[mesh.indices[i + 2]]};
    // The cross product is twice as long as the triangle's area, so large faces weigh more in the
    // shared normal.
    const Vec3 area = glm::cross(corners[1]->position - corners[0]->position,
                                 corners[2]->position - corners[0]->position);
    for (const Vertex* corner : corners) sums[placeOf(*corner)] += area;
  }
  for (Vertex& vertex : mesh.vertices) {
    const Vec3 sum = sums[placeOf(vertex)];
    // A vertex without faces, or whose faces cancel out, keeps its old normal, because a zero sum
    // cannot be normalised.
    if (sum != Vec3{}) vertex.normal = glm::normalize(sum);
  }
  return mesh;
}

void Append(Mesh& whole, const Mesh& part) {
  // Taken before the insertion, as the part's indices count from its own first vertex. After 4
  // vertices, index 2 becomes 6.
  const auto first = static_cast<std::uint32_t>(whole.vertices.size());
  whole.vertices.insert(whole.vertices.end(), part.vertices.begin(), part.vertices.end());
  for (const std::uint32_t index : part.indices) whole.indices.push_back(first + index);
}

Mesh Merged(const std::vector<Mesh>& parts) {
  Mesh whole;
  for (const Mesh& part : parts) Append(whole, part);
  return whole;
}

}  // namespace content
