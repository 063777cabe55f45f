/*
 * Chooses an over in two steps: a bowler by code, then one of his overs by difficulty and level.
 * References are handed through the whole way, so a caller's change lands in the stored over.
 */
#include "delivery/bowler_type.h"

#include "engine/time/random.h"

namespace Corvane::P1 {

BowlerType::BowlerType(OverList difficulty0, OverList difficulty1, OverList difficulty2,
                       OverList difficulty3, OverList difficulty4, OverList difficulty5)
    : difficulty0(std::move(difficulty0)),
      difficulty1(std::move(difficulty1)),
      difficulty2(std::move(difficulty2)),
      difficulty3(std::move(difficulty3)),
      difficulty4(std::move(difficulty4)),
      difficulty5(std::move(difficulty5)) {}

// The range is checked before the array is indexed, so -1 and 7 both end at `difficulty5`.
OverList& BowlerType::GetDifficultyList(int difficultyType) {
  const std::array lists{&difficulty0, &difficulty1, &difficulty2, &difficulty3, &difficulty4};
  const bool hasOwnList = difficultyType >= 0 && difficultyType < std::ssize(lists);
  return hasOwnList ? *lists[difficultyType] : difficulty5;
}

// Level 3 gets over 3, while level 5 gets the drawn one. A negative level counts as fixed and
// makes `at` throw.
Over& BowlerType::GetRandomDeiverySet(int difficultyType, int currentLevelIndex) {
  OverList& overs = GetDifficultyList(difficultyType);
  const int drawn = engine::Random::Integer(0, static_cast<int>(overs.size()));
  return overs.at(currentLevelIndex <= kLastLevelIndexWithFixedOvers ? currentLevelIndex : drawn);
}

BowlerType& SelectBowler(int bowlerType, BowlerType& fast, BowlerType& offSpin,
                         BowlerType& legSpin) {
  if (bowlerType == 0) return fast;
  return bowlerType == 1 ? offSpin : legSpin;
}

}  // namespace Corvane::P1
