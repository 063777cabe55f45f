/*
 * Builds the mesh of every role at three levels of detail, and checks its triangle count, its
 * normals and how its vertices are bound to the skeleton.
 */
#include "content/figures/figure_mesh.h"

#include <gtest/gtest.h>

namespace {

using namespace content;
using namespace content::sculpt;
using Role = Outfit::Role;

TEST(FigureMeshTest, EveryOutfitKeepsToItsTriangleBudgetAndHangsOnNearbyBones) {
  const std::pair<Detail, std::size_t> budgets[] = {
      {Detail::Far, 500}, {Detail::Near, 1600}, {Detail::Close, 4000}};
  for (const Role role : {Role::Batsman, Role::Fielder, Role::Bowler, Role::Keeper, Role::Umpire}) {
    for (const auto& [detail, triangles] : budgets) {
      const auto mesh = FigureMesh({.role = role, .person = 1}, detail);
      EXPECT_LE(mesh->indices.size() / 3, triangles);
      for (const engine::Vertex& vertex : mesh->vertices) {
        // Asserted, so that a bad mesh stops at its first wrong vertex instead of reporting
        // thousands.
        ASSERT_NEAR(glm::length(vertex.normal), 1, 1e-3f);
        // A limb mirrored without its bones would hang on the other side's.
        const engine::Vec3 joint = ModelledFrame(static_cast<Bone>(vertex.bones[0]))[3];
        // The product is negative when joint and vertex lie on opposite sides; the slack admits
        // vertices close to the middle.
        ASSERT_GT(joint.x * vertex.position.x, -0.005f);
        ASSERT_LT(glm::distance(joint, vertex.position), 0.5f);
      }
    }
  }
}

}  // namespace
