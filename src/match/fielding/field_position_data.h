#pragma once

#include <array>

namespace Corvane::P2 {

/// Which six of the twelve fielding spots are manned in each level.
class FieldPositionData {
 public:
  static constexpr int kSpots = 12;

  /// By spot: 1 where a fielder stands, else 0. Spots 0 to 5 are the inner ring, 6 to 11 the deep.
  using Mask = std::array<int, kSpots>;

  /// The table's own row for a level index, which is clamped to the levels there are.
  static const Mask& GetFieldPostions(int levelNumberIndex);
};

}  // namespace Corvane::P2
