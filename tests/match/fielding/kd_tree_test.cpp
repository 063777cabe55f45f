/*
 * Checks nearest-item queries of the tree against a plain search, then its visiting order, its
 * outdated positions and its list operations. Plant names the items in order of insertion, so an
 * answer can be compared as a short string such as "bd".
 */
#include "match/fielding/kd_tree.h"

#include <string>

#include "engine/time/random.h"
#include "support/world_test.h"

namespace {

using engine::SceneObject;
using engine::Vec3;
using Tree = KdTree<SceneObject>;

class KdTreeTest : public WorldTest {
 protected:
  /// The items are named "a", "b" and so on.
  Tree Plant(const std::vector<Vec3>& positions, bool just2D = false) {
    Tree tree(just2D);
    for (char name = 'a'; const Vec3& position : positions) {
      tree.Add(world->scenes.Active().AddChild({name++}, position));
    }
    return tree;
  }

  static std::string Names(const auto& items) {
    std::string names;
    for (const auto& item : items) names += item->name;
    return names;
  }
};

TEST_F(KdTreeTest, ItFindsWhatLookingAtEveryItemFinds) {
  const auto anywhere = [] {
    return Vec3{engine::Random::Integer(-99, 99), engine::Random::Integer(-99, 99),
                engine::Random::Integer(-99, 99)};
  };
  for (const bool just2D : {false, true}) {
    std::vector<Vec3> positions(26);
    std::ranges::generate(positions, anywhere);
    Tree tree = Plant(positions, just2D);
    for (int query = 0; query < 200; ++query) {
      const Vec3 point = anywhere();
      // In a flat tree the factor for y is 0, so height drops out of the distance. Distances are
      // compared instead of items because two items may be equally near.
      const auto distance = [&](Vec3 p) { return glm::length((p - point) * Vec3{1, !just2D, 1}); };
      EXPECT_EQ(distance(tree.FindClosest(point)->Position()),
                distance(std::ranges::min(positions, {}, distance)));
    }
  }
}

// From x = 1 both a and b are 1 away, and a, the root, is visited first. Its plane at x = 0 is
// also 1 away, so c behind it is skipped. From (-1, 1, 0) the best distance is about 1.41, so the
// plane is crossed and b comes last.
TEST_F(KdTreeTest, TiesGoToTheFirstVisitedAndAPlaneAtTheBestDistanceIsNotCrossed) {
  Tree tree = Plant({{0, 0, 0}, {2, 0, 0}, {-2, 0, 0}});
  EXPECT_EQ(tree.FindClosest({1, 0, 0})->name, "a");
  EXPECT_EQ(Names(tree.FindClose({1, 0, 0})), "ab");
  EXPECT_EQ(Names(tree.FindClose({-1, 1, 0})), "acb");
  EXPECT_FALSE(Plant({}).FindClosest({}));
}

TEST_F(KdTreeTest, AMovedItemCanBeMissedUntilTheTreeIsRebuiltWhichARateLimits) {
  Tree tree = Plant({{0, 0, 0}, {1, 0, 0}});
  // The argument is a rate per second: after 0.4 s the next call is too early for a rebuild, after
  // 0.6 s it is not. Until then b is still filed on the right of a, whose plane is exactly as far
  // from the query as a itself.
  tree.UpdatePositions(2);
  tree[1]->SetPosition({-5, 0, 0});
  RunSeconds(0.4f);
  tree.UpdatePositions(2);
  EXPECT_EQ(tree.FindClosest({-5, 0, 0})->name, "a");
  RunSeconds(0.2f);
  tree.UpdatePositions(2);
  EXPECT_EQ(tree.FindClosest({-5, 0, 0})->name, "b");
}

TEST_F(KdTreeTest, QueriesAndRemovalsKeepTheOrderOfInsertion) {
  Tree tree = Plant({{3, 0, 0}, {-1, 0, 0}, {2, 0, 0}, {-4, 0, 0}});
  const auto isLeft = [](const Tree::Item& item) { return item->Position().x < 0; };
  EXPECT_EQ(Names(tree.FindAll(isLeft)), "bd");
  EXPECT_EQ(tree.Find(isLeft)->name, "b");
  EXPECT_EQ(tree.CountAll(isLeft), 2);

  EXPECT_THROW(tree.RemoveAt(4), std::out_of_range);
  // This takes out the root, so the next query also shows that the remaining items were linked
  // anew.
  tree.RemoveAt(0);
  EXPECT_EQ(Names(tree.ToList()), "bcd");
  EXPECT_EQ(tree.FindClosest({3, 0, 0})->name, "c");
  tree.RemoveAll(isLeft);
  EXPECT_EQ(Names(tree), "c");
}

}  // namespace
