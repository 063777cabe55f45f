#pragma once

#include <algorithm>
#include <array>

namespace Corvane::P2 {

/// The saved result of one level. Stars are only ever gained.
class LevelStats {
 public:
  /// Flag i says that the level has been won with at least i + 1 stars.
  using Flags = std::array<bool, 3>;

  LevelStats() = default;
  explicit LevelStats(Flags flags) : objectivesCompleted(flags) {}

  /// 0 to 3.
  int GetStarsAchieved() const {
    return static_cast<int>(
        std::count(objectivesCompleted.begin(), objectivesCompleted.end(), true));
  }

  /// Sets the first `starCount` flags; a count outside 1 to 3 changes nothing. Does not save.
  void UpdateObjectiveStatus(int starCount) {
    if (starCount >= 1 && starCount <= 3) std::fill_n(objectivesCompleted.begin(), starCount, true);
  }

  const Flags& ObjectivesCompleted() const { return objectivesCompleted; }

 private:
  Flags objectivesCompleted{};
};

}  // namespace Corvane::P2
