#pragma once

#include "playtest/players/finger.h"

namespace playtest {

/// A new player, who does with his fingers what the tutorial shows him. He must be there from the
/// launch.
class Pupil {
 public:
  explicit Pupil(Driver& driver);

  /// The stage last announced, or 0.
  int Stage() const { return stage_; }

  /// Plays until that stage has begun. His thumb stays on the stick at the end of a walk.
  void PlayTo(int stage);

 private:
  void WalkToTheTarget();
  void TapAsTold();

  Driver& driver_;
  Finger thumb_;
  int stage_ = 0;
  std::shared_ptr<void> subscription_;
};

}  // namespace playtest
