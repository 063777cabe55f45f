#pragma once

#include <memory>
#include <vector>

#include "playtest/players/player.h"

namespace playtest {

struct InningsResult {
  bool won = false;
  /// Of this match, whatever the level's best may be.
  int stars = 0;
  int contacts = 0;
  /// Wickets saved with coins.
  int saves = 0;
  /// One for each ball faced: its runs, or 10 for a wicket.
  std::vector<int> outcomes;
};

/// A simulated player's way through the match that is open, frame by frame. He continues after
/// every over, and pays for his wicket while he may and can; otherwise he accepts defeat.
class Innings {
 public:
  /// Throws std::runtime_error if no match is open.
  Innings(Driver& driver, PlayerKind kind, int maxSaves = 0);
  ~Innings() { player_->LiftFingers(); }

  /// Lets the player act, and runs one frame. Throws std::runtime_error if the match has stalled.
  void Step();

  /// The result screen is up.
  bool IsOver() const { return isOver_; }
  const InningsResult& Result() const { return result_; }

 private:
  void Notice(EventID event, const Payload& payload);
  void LookForPopups();
  bool Press(std::string_view button);

  Driver& driver_;
  std::unique_ptr<Player> player_;
  int maxSaves_;
  int earlierSaves_;
  InningsResult result_;

  bool isBallInPlay_ = false;
  bool hasAnswered_ = false;
  bool isOver_ = false;
  /// When a delivery last began or ended.
  double lastProgress_;
  std::shared_ptr<void> subscription_;
};

/// Plays on to the result screen.
InningsResult Bat(Driver& driver, PlayerKind kind, int maxSaves = 0);

}  // namespace playtest
