#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <limits>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

/// An unbalanced k-d tree of scene objects or components, for finding the one nearest to a point.
///
/// It keeps no positions but reads them as it goes, while its shape dates from the insertions. Once
/// items have moved, a search can therefore miss the nearest, until UpdatePositions.
template <class T>
class KdTree {
 public:
  using Item = engine::Ref<T>;

  static constexpr bool IsReadOnly = false;

  /// Running averages over the searches: the nodes visited, and the depth of the answer.
  float AverageSearchLength = 0;
  float AverageSearchDeep = 0;

  /// With `just2D`, height counts for nothing.
  explicit KdTree(bool just2D) : _just2D(just2D) {}

  int Count() const { return static_cast<int>(items_.size()); }
  /// These four go in the order of insertion. An index outside the items throws.
  const Item& operator[](int key) const { return items_.at(key); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }
  std::vector<Item> ToList() const { return items_; }

  void Add(Item item) {
    const engine::Vec3 position = PositionOf(*item);
    int level = 0;
    for (int at = items_.empty() ? kNone : 0; at != kNone; ++level) {
      int& child = BeyondSplit(at, position) < 0 ? nodes_[at].left : nodes_[at].right;
      at = child;
      if (child == kNone) child = Count();
    }
    items_.push_back(std::move(item));
    nodes_.push_back({.level = level});
  }

  void AddAll(const std::vector<Item>& items) {
    for (const Item& item : items) Add(item);
  }

  /// None for an empty tree. Of equally near items, the one that a breadth-first walk meets first.
  Item FindClosest(engine::Vec3 position) {
    return items_.empty() ? Item{} : items_[Search(position)];
  }

  /// Every item that the search for `position` looks at, in that order.
  std::vector<Item> FindClose(engine::Vec3 position) {
    std::vector<Item> visited;
    if (items_.empty()) return visited;
    Search(position);
    for (const int at : _open) visited.push_back(items_[at]);
    return visited;
  }

  Item Find(std::predicate<const Item&> auto match) const {
    const auto found = std::ranges::find_if(items_, match);
    return found == items_.end() ? Item{} : *found;
  }

  KdTree FindAll(std::predicate<const Item&> auto match) const {
    KdTree matches(_just2D);
    for (const Item& item : items_) {
      if (match(item)) matches.Add(item);
    }
    return matches;
  }

  int CountAll(std::predicate<const Item&> auto match) const {
    return static_cast<int>(std::ranges::count_if(items_, match));
  }

  void Clear() {
    items_.clear();
    nodes_.clear();
  }

  /// An index outside the items throws, and changes nothing.
  void RemoveAt(int i) {
    if (i < 0 || i >= Count()) throw std::out_of_range("no such item in the k-d tree");
    items_.erase(items_.begin() + i);
    UpdatePositions();
  }

  void RemoveAll(std::predicate<const Item&> auto match) {
    std::erase_if(items_, match);
    UpdatePositions();
  }

  /// Rebuilds the tree from where the items are now.
  void UpdatePositions() {
    nodes_.clear();
    AddAll(std::exchange(items_, {}));
  }

  /// The same, but no more than `rate` times a second.
  void UpdatePositions(float rate) {
    if (engine::GameTime() - _LastUpdate < 1 / rate) return;
    _LastUpdate = engine::GameTime();
    UpdatePositions();
  }

 private:
  static constexpr int kNone = -1;

  /// The place in the tree of the item with the same index. The first is the root.
  struct KdNode {
    int level = 0;
    int left = kNone;
    int right = kNone;
  };

  static engine::Vec3 PositionOf(const engine::SceneObject& object) { return object.Position(); }
  static engine::Vec3 PositionOf(const engine::Component& component) {
    return component.Object().Position();
  }

  /// How far `point` lies to the right of a node's splitting plane.
  float BeyondSplit(int at, engine::Vec3 point) const {
    const int axis = _just2D ? nodes_[at].level % 2 * 2 : nodes_[at].level % 3;
    return point[axis] - PositionOf(*items_[at])[axis];
  }

  float SquaredDistance(int at, engine::Vec3 point) const {
    engine::Vec3 offset = point - PositionOf(*items_[at]);
    if (_just2D) offset.y = 0;
    return glm::dot(offset, offset);
  }

  /// Answers the nearest node, and leaves the visited ones in `_open`.
  int Search(engine::Vec3 point) {
    int nearest = 0;
    float best = std::numeric_limits<float>::max();
    _open.reserve(items_.size());
    _open.assign(1, 0);
    for (std::size_t next = 0; next < _open.size(); ++next) {
      const int at = _open[next];
      if (const float distance = SquaredDistance(at, point); distance < best) {
        best = distance;
        nearest = at;
      }
      const float beyond = BeyondSplit(at, point);
      const int nearChild = beyond < 0 ? nodes_[at].left : nodes_[at].right;
      const int farChild = beyond < 0 ? nodes_[at].right : nodes_[at].left;
      if (nearChild != kNone) _open.push_back(nearChild);
      if (farChild != kNone && beyond * beyond < best) _open.push_back(farChild);
    }
    AverageSearchLength = (AverageSearchLength * 99 + static_cast<float>(_open.size())) / 100;
    AverageSearchDeep = (AverageSearchDeep * 99 + static_cast<float>(nodes_[nearest].level)) / 100;
    return nearest;
  }

  std::vector<Item> items_;
  std::vector<KdNode> nodes_;
  bool _just2D;
  double _LastUpdate = -1;
  std::vector<int> _open;
};
