#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "kill_game/game_files.h"
#include "progress/levels/level_holders.h"

namespace kill_game {

/// The books of one data folder: what the player has been shown, and so what no kill may take away.
/// They hold the coins that the map showed last, with the reward that a result screen showed since,
/// and the stars of each level's last result screen. A win is paid once, in the same write as its
/// stars; only the match that a kill cuts short may have paid just before it.
///
/// The checks throw std::runtime_error, saying what was shown and what is found.
class ShownProgress {
 public:
  explicit ShownProgress(Corvane::LevelRewardDataHolder rewards) : rewards_(std::move(rewards)) {}

  /// A launch shows `coins` on the map, and its save holds `saved`. The match that was being
  /// played, if any, has been cut short, and is over: if the save holds more stars for its level
  /// than at the launch before, it won, and the save must hold that win's coins too.
  void CheckLaunch(int coins, const SavedProgress& saved);
  /// The map starts level `level`.
  void StartMatch(int level);
  /// The result screen shows its reward, and later its stars.
  void ShowReward(int coins);
  void ShowStars(int stars);
  /// The player has pressed Continue, and then the map shows `coins`.
  void Continue();
  void CheckMap(int coins) const;

 private:
  struct Match {
    int level = 0;
    std::optional<int> reward;
  };

  /// What the match in progress may have paid by now.
  int MayHavePaid(const std::vector<int>& savedStars) const;
  /// What the match in progress has paid for sure.
  int HasPaid(const std::vector<int>& savedStars) const;
  /// What a win of level `level` pays for `stars`.
  int Pays(int level, int stars) const;

  Corvane::LevelRewardDataHolder rewards_;
  std::optional<int> coins_;
  /// Where `coins_` comes from.
  std::string shown_;
  /// By level number.
  std::map<int, int> stars_;
  /// By level index, as the last launch found them. No level is played twice in one launch.
  std::vector<int> starsAtLaunch_;
  std::optional<Match> match_;
};

}  // namespace kill_game
