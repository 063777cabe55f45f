/*
 * Checks that generated meshes are wound and lit outwards, by testing each triangle against the
 * origin, which lies inside the solids and behind the flat shapes.
 */
#include "content/shapes/shapes.h"

#include <gtest/gtest.h>

#include "content/shapes/mesh_edits.h"

namespace content {
namespace {

using namespace engine;

TEST(ShapesTest, FacesAndNormalsPointAwayFromTheInside) {
  const std::pair<const char*, Mesh> aroundTheOrigin[] = {
      {"box", Box({1, 2, 3})},
      {"sphere", Sphere(1)},
      {"mirrored", Placed(Sphere(1), {.scale = {-1, 2, 1}})},
      {"cylinder", Lathe({{0, 1}, {1, 1}, {1, 1}, {1, -1}, {1, -1}, {0, -1}}, 8)},
      {"tube", Tube({{-2, 0, 0}, {0, 0, 0}, {2, 0.2f, 0}}, 1)},
      {"upward tube", Tube({{0, -1, 0}, {0, 1, 0}}, 1)},
      {"disc above", Moved(Disc(1), kUp)},
      {"quad in front", Moved(Quad({1, 1}), -kForward)},
  };
  for (const auto& [name, mesh] : aroundTheOrigin) {
    ASSERT_FALSE(mesh.indices.empty()) << name;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
      const Vertex& a = mesh.vertices.at(mesh.indices[i]);
      const Vec3 face = glm::cross(mesh.vertices.at(mesh.indices[i + 1]).position - a.position,
                                   mesh.vertices.at(mesh.indices[i + 2]).position - a.position);
      ASSERT_GT(glm::dot(face, a.position), 0) << name;
      // The vertex normal may lean from the flat face by up to about 53 degrees, as coarse round
      // shapes need.
      ASSERT_GT(glm::dot(glm::normalize(face), a.normal), 0.6f) << name;
    }
  }
}

}  // namespace
}  // namespace content
