#pragma once

#include <array>
#include <string>
#include <vector>

namespace Corvane {

/// The delivery keys of one over, in bowling order.
using Over = std::array<std::string, 6>;
using OverList = std::vector<Over>;

/// Levels up to this index always bowl the same over; later ones draw theirs.
inline constexpr int kLastLevelIndexWithFixedOvers = 4;

namespace P1 {

/// The overs of one class of bowler, by difficulty.
class BowlerType {
 public:
  BowlerType(OverList difficulty0, OverList difficulty1, OverList difficulty2, OverList difficulty3,
             OverList difficulty4, OverList difficulty5);

  /// The list of difficulty 0 to 4; any other value selects `difficulty5`.
  OverList& GetDifficultyList(int difficultyType);

  /// A random over of that list, or for the fixed levels the over at the level's index. It is the
  /// stored over: reordering it lasts for the run. Throws `std::out_of_range` if the list has no
  /// over for a fixed level.
  Over& GetRandomDeiverySet(int difficultyType, int currentLevelIndex);

  OverList difficulty0;
  OverList difficulty1;
  OverList difficulty2;
  OverList difficulty3;
  OverList difficulty4;
  OverList difficulty5;
};

/// The bowler with this code: 0 is the fast bowler, 1 the off-spinner, any other the leg-spinner.
BowlerType& SelectBowler(int bowlerType, BowlerType& fast, BowlerType& offSpin,
                         BowlerType& legSpin);

}  // namespace P1
}  // namespace Corvane
